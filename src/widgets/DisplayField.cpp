/*
 * Shows a value or a given child inside an outlined box whose label sits in a gap of the top
 * border. The layout only holds the content; border and label are painted by hand. Both sides rely
 * on labelFont(), so the room reserved at the top fits the label as drawn.
 */
#include "DisplayField.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int radius = 4;
constexpr int inset = 12; // label and content start
constexpr qreal borderWidth = 1.2;

} // namespace

DisplayField::DisplayField(const QString &label, std::optional<QString> value, QWidget *child,
                           QWidget *parent)
    : QWidget(parent), m_label(label)
{
    setObjectName(QStringLiteral("displayField"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    // The border runs through the middle of the label, so the content starts half a label height
    // lower: a height of 16 gives a top margin of 8 + 14 = 22.
    const int top = QFontMetrics(labelFont()).height() / 2;
    layout->setContentsMargins(inset, top + 14, inset, 14);
    if (child) {
        layout->addWidget(child);
    } else {
        m_value = new QLabel(value.value_or(QString()));
        m_value->setObjectName(QStringLiteral("displayFieldValue"));
        m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A value of any length wraps within the field; a word longer than the field is cut at its edge.
        m_value->setWordWrap(true);
        m_value->setMinimumWidth(1);
        QFont font = m_value->font();
        font.setPixelSize(15);
        m_value->setFont(font);
        // Keeps an empty value one text line high, so the box does not collapse.
        m_value->setMinimumHeight(QFontMetrics(font).height());
        layout->addWidget(m_value);
    }
    followTheme(this, [this](const AppTheme &) { update(); });
}

// Derived from the widget's current font at each call, with only the pixel size fixed.
QFont DisplayField::labelFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    return font;
}

void DisplayField::paintEvent(QPaintEvent *)
{
    const AppColorScheme &colors = currentThemeColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const qreal top = metrics.height() / 2.0;
    // The top edge drops to the label's middle; the other sides move in by half the pen so the
    // stroke stays inside the widget.
    const QRectF box = QRectF(rect()).adjusted(borderWidth / 2, top, -borderWidth / 2, -borderWidth / 2);

    // The border leaves a gap for the floating label.
    const qreal gapStart = inset - 4;
    // Leaves 4 pixels free on both sides of the text: a label 50 wide gets a gap from 8 to 66.
    const qreal gapEnd = inset + metrics.horizontalAdvance(m_label) + 4;
    painter.save();
    QPainterPath clip;
    clip.addRect(QRectF(rect()));
    clip.addRect(QRectF(gapStart, 0, gapEnd - gapStart, top + borderWidth));
    // The gap lies inside the full rectangle and so is covered twice; the odd-even rule leaves it
    // out of the clip, and the outline breaks there.
    clip.setFillRule(Qt::OddEvenFill);
    painter.setClipPath(clip);
    painter.setPen(QPen(colors.outline, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, radius, radius);
    // Drops the clip before the label is drawn, since its text falls in the very gap that was cut
    // out.
    painter.restore();

    painter.setFont(font);
    painter.setPen(colors.onSurfaceVariant);
    painter.drawText(QRectF(inset, 0, gapEnd - inset, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_label);
}

#include "moc_DisplayField.cpp"
