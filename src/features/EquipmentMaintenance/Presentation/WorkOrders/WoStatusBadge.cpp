#include "WoStatusBadge.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"

WoStatusBadge::WoStatusBadge(const QString &status, int fontSize, QWidget *parent) : QLabel(status, parent)
{
    setObjectName(QStringLiteral("woStatusBadge"));
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    followTheme(this, [this, status, fontSize](const AppTheme &theme) {
        const QColor color = EquipmentPanelRules::woStatusColor(status, theme);
        QColor fill = color, border = color;
        fill.setAlpha(30);
        border.setAlpha(100);
        setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3;"
                                     " border-radius: 10px; padding: 2px 10px; font-size: %4px;"
                                     " font-weight: bold; }")
                          .arg(color.name(), fill.name(QColor::HexArgb), border.name(QColor::HexArgb))
                          .arg(fontSize));
    });
}

#include "moc_WoStatusBadge.cpp"
