#include "PanelActionButton.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/FlowLayout.h"
#include "widgets/BrandLook.h"

#include <QPushButton>

QPushButton *panelActionButton(const char *name, const QString &icon, const QString &label,
                               QColor AppColorScheme::*background, QColor AppColorScheme::*foreground)
{
    auto *button = new QPushButton(label);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::PointingHandCursor);
    BrandLook::setIcon(button, icon, BrandLook::ink(foreground));
    followTheme(button, [button, background, foreground](const AppTheme &theme) {
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                             "border-radius: 8px; padding: 7px 12px; font-weight: bold; }")
                                  .arg((theme.colors.*background).name(), (theme.colors.*foreground).name()));
    });
    return button;
}

QLayout *styleActionStrip(QWidget *strip)
{
    strip->setAttribute(Qt::WA_StyledBackground);
    followTheme(strip, [strip](const AppTheme &theme) {
        strip->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                .arg(strip->objectName(),
                     AppThemeBuilder::withOpacity(theme.colors.primaryContainer, 0.35).name(QColor::HexArgb),
                     theme.colors.outlineVariant.name()));
    });
    auto *row = new FlowLayout(strip, 8);
    row->setContentsMargins(12, 8, 12, 8);
    return row;
}
