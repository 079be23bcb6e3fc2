/*
 * Draws the text cut to the width the label has, working out the cut at each paint, and lets a
 * layout squeeze the label to about three letters.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // The text is measured and drawn as plain characters, so markup in it must not be interpreted.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // A short text can be narrower whole than with the dots added, so the smaller width counts.
    const int shown = fontMetrics().horizontalAdvance(text().left(3) + QStringLiteral("…"));
    return QSize(qMin(shown, QLabel::sizeHint().width() - margins.left() - margins.right()) + margins.left() +
                     margins.right(),
                 QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
    // Set where the text and the width are both known, whichever of them changed last.
    setToolTip(shown == text() ? QString() : text());
}
