/*
 * Paints a check box as a sliding switch. The size hint and the painting work from the same
 * constants, so the width asked for is the width laid out: ring, track, ring, gap, text. Checked,
 * enabled and focus state are read from the base class at each paint, and nothing is stored here.
 */
#include "ToggleSwitch.h"

#include "core/theme/ThemeNotifier.h"

#include <QPainter>

namespace {

constexpr int trackWidth = 44;
constexpr int trackHeight = 24;
constexpr int knobInset = 4;
constexpr int ring = 3;   // room for the focus ring around the track
constexpr int textGap = 10;   // between the switch and its text

} // namespace

ToggleSwitch::ToggleSwitch(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = text().isEmpty() ? 0 : textGap + metrics.horizontalAdvance(text());
    // Without text this is 44 + 2 * 3 = 50 wide and at least 30 high.
    return {trackWidth + 2 * ring + textWidth, std::max(trackHeight + 2 * ring, metrics.height())};
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(ring, (height() - trackHeight) / 2.0, trackWidth, trackHeight);
    const bool on = isChecked();
    const qreal fade = isEnabled() ? 1.0 : 0.38;
    // Scales the colour's own alpha instead of replacing it, so a half-transparent theme colour
    // stays lighter than a solid one when disabled.
    const auto faded = [fade](QColor color) {
        color.setAlphaF(color.alphaF() * fade);
        return color;
    };
    if (hasFocus()) {
        p.setPen(QPen(theme.focus, 2));
        p.setBrush(Qt::NoBrush);
        // Grown by 2 and stroked 2 wide, the ring covers 1 to 3 pixels outside the track, which
        // uses up the `ring` margin exactly.
        const QRectF around = track.adjusted(-2, -2, 2, 2);
        p.drawRoundedRect(around, around.height() / 2, around.height() / 2);
    }
    p.setPen(on ? QPen(Qt::NoPen) : QPen(faded(c.outline), 2));
    p.setBrush(faded(on ? theme.brand : c.surfaceContainerHighest));
    // The outline straddles its path, so the off track is inset by 1 to keep the stroke inside 44
    // x 24.
    const QRectF body = on ? track : track.adjusted(1, 1, -1, -1);
    p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
    const qreal knob = trackHeight - 2 * knobInset;
    // The knob is 24 - 2 * 4 = 16 wide: its left edge is at 47 - 4 - 16 = 27 when on and 3 + 4 = 7
    // when off.
    const qreal knobX = on ? track.right() - knobInset - knob : track.left() + knobInset;
    p.setPen(Qt::NoPen);
    p.setBrush(faded(on ? c.onPrimary : c.outline));
    p.drawEllipse(QRectF(knobX, track.top() + knobInset, knob, knob));
    if (!text().isEmpty()) {
        p.setPen(faded(c.onSurface));
        // Text starts at 47 + 3 + 10 = 60, the same sum as in sizeHint, so it is elided only when
        // the widget is narrower than its hint.
        const QRect textArea(int(track.right()) + ring + textGap, 0, width() - int(track.right()) - ring - textGap,
                             height());
        p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
    }
}

#include "moc_ToggleSwitch.cpp"
