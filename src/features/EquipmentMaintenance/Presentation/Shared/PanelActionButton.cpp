#include "PanelActionButton.h"

#include "lib/ui/MaterialIcon.h"

#include <QPushButton>

QPushButton *panelActionButton(const char *name, const QString &icon, const QString &label,
                               const QColor &background, const QColor &foreground)
{
    auto *button = new QPushButton(MaterialIcon::icon(icon, foreground), label);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                         "border-radius: 8px; padding: 7px 12px; font-weight: bold; }")
                              .arg(background.name(), foreground.name()));
    return button;
}
