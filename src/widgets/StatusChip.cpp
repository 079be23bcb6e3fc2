/*
 * Builds the chip's whole look as one style sheet, set from the theme that followTheme() hands to
 * the callback. One colour, chosen by onDark, serves fill, border and text, which differ only in
 * alpha.
 */
#include "StatusChip.h"

#include "core/theme/ThemeNotifier.h"

StatusChip::StatusChip(const QString &text, ToneOf toneOf, StatusChipOptions options, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    followTheme(this, [this, toneOf = std::move(toneOf), options](const AppTheme &theme) {
        const QColor color = options.onDark ? theme.subPageBarForeground : toneOf(theme).color;
        QColor fill = color, border = color;
        // Alpha runs from 0 to 255, so 35 is about 14% opaque, 45 about 18% and the border's 120
        // about 47%.
        fill.setAlpha(options.onDark ? 45 : 35);
        border.setAlpha(120);
        setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid %2; color: %3; font-weight: 600;"
                           " font-size: %4px; border-radius: 10px; padding: %5; }")
                .arg(AppThemeBuilder::css(fill), AppThemeBuilder::css(border), AppThemeBuilder::css(color))
                .arg(options.small ? 11 : 12)
                .arg(options.small ? QStringLiteral("1px 8px") : QStringLiteral("2px 10px")));
    });
}

#include "moc_StatusChip.cpp"
