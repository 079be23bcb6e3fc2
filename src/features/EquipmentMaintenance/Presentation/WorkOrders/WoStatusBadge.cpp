/*
 * Shows a status text as a bold pill of fixed height whose colours come from the theme. The
 * constructor measures the font once for height and radius, and the theme callback rebuilds the
 * style sheet from them.
 */
#include "WoStatusBadge.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"

#include <QFontMetrics>

WoStatusBadge::WoStatusBadge(const QString &status, int fontSize, QWidget *parent) : QLabel(status, parent)
{
    setObjectName(QStringLiteral("woStatusBadge"));
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // A style sheet ignores a radius above half the height: the height is fixed so the ends are round.
    QFont bold = font();
    bold.setPixelSize(fontSize);
    bold.setBold(true);
    // The font's height plus 2 above and below and 1 for each border: 14 gives 20, and a radius of
    // 10.
    const int height = QFontMetrics(bold).height() + 2 * 2 + 2;
    setFixedHeight(height);
    // Captured by value, as the callback outlives the constructor's arguments.
    followTheme(this, [this, status, fontSize, radius = height / 2](const AppTheme &theme) {
        const QColor color = EquipmentPanelRules::woStatusColor(status, theme);
        QColor fill = color, border = color;
        // Alpha runs to 255 here, so 30 is about 12 % and 100 about 39 %.
        fill.setAlpha(30);
        border.setAlpha(100);
        setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3;"
                           " border-radius: %4px; padding: 0 10px; font-size: %5px;"
                           " font-weight: bold; }")
                .arg(AppThemeBuilder::css(color), AppThemeBuilder::css(fill), AppThemeBuilder::css(border))
                .arg(radius)
                .arg(fontSize));
    });
}

#include "moc_WoStatusBadge.cpp"
