/*
 * Measures and paints word-wrapped plain text through one shared routine, so the height a layout
 * is told and the lines drawn come from the same line breaking. The size functions call layOut
 * without a painter and add the contents margins; painting calls it with one, inside those
 * margins.
 */
#include "BreakingLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Wide enough for a comfortable line before the layout gives it less.
constexpr int hintedLetters = 60;

} // namespace

BreakingLabel::BreakingLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// QTextLayout does not break at a newline character, so newlines become line separators first.
// Lines are stacked from y = 0, each placed at the sum of the heights above it.
int BreakingLabel::layOut(int width, QPainter *painter, QPointF origin) const
{
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Margins wider than the label make the width zero or negative; one pixel keeps the line
        // valid.
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, origin);
    // Rounded up, since truncating would cut the last line: 31.2 asks for 32.
    return int(std::ceil(height));
}

int BreakingLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return layOut(width - m.left() - m.right()) + m.top() + m.bottom();
}

QSize BreakingLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const QFontMetrics metrics(font());
    const int line = qMin(metrics.horizontalAdvance(text()), metrics.averageCharWidth() * hintedLetters);
    const int width = line + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize BreakingLabel::minimumSizeHint() const
{
    // Any width will do: the text breaks to fit it.
    const QMargins m = contentsMargins();
    const int letter = QFontMetrics(font()).averageCharWidth();
    return {letter + m.left() + m.right(), QFontMetrics(font()).height() + m.top() + m.bottom()};
}

void BreakingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    layOut(area.width(), &painter, area.topLeft());
}

#include "moc_BreakingLabel.cpp"
