/*
 * Builds a chip whose look and checked state are fixed at construction from `selected`; a tap only
 * runs the callback, and with a tone the colours are worked out again from the theme.
 */
#include "ChoiceChip.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/zone/Zone.h"

ChoiceChip::ChoiceChip(const QString &label, bool selected, std::function<void()> onTap, Tone tone,
                       QWidget *parent)
    : QPushButton(selected && tone ? QStringLiteral("✓ ") + label : label, parent)
{
    setCheckable(true);
    setChecked(selected);
    setProperty("role", "chip");
    setCursor(Qt::PointingHandCursor);
    if (tone) {
        // `selected` is captured by value, so a theme change recolours the chip but cannot alter
        // which of the two colour pairs it uses.
        followTheme(this, [this, tone, selected](const AppTheme &theme) {
            const AppTone &colors = tone(theme);
            const QColor fill = selected ? colors.color : colors.container;
            const QColor text = selected ? colors.onColor : colors.onContainer;
            setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                         "border-radius: 8px; padding: 4px 10px; }")
                              .arg(AppThemeBuilder::css(fill), AppThemeBuilder::css(text),
                                   AppThemeBuilder::css(colors.color)));
        });
    }
    // The sheet redraws on a tap, so the chip itself never changes state.
    connect(this, &QPushButton::clicked, this, Zone::wrap([this, onTap = std::move(onTap)](bool) {
                // A checkable button has already toggled when clicked is emitted; toggling again
                // restores the constructed state before the callback runs.
                setChecked(!isChecked());
                if (onTap)
                    onTap();
            }));
}

#include "moc_ChoiceChip.cpp"
