/*
 * Computes the chips' rectangles without painting. The first overload only measures the texts; the
 * second does the layout.
 */
#include "ChipFlow.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

QList<QRectF> flowChips(const QStringList &chips, const QFontMetricsF &metrics, QPointF origin, qreal width,
                        qreal padding, qreal height, qreal gap)
{
    QList<qreal> textWidths;
    textWidths.reserve(chips.size());
    for (const QString &chip : chips)
        textWidths << metrics.horizontalAdvance(chip);
    return flowChips(textWidths, origin, width, padding, height, gap);
}

QList<QRectF> flowChips(const QList<qreal> &textWidths, QPointF origin, qreal width, qreal padding,
                        qreal height, qreal gap)
{
    QList<QRectF> boxes;
    QPointF at = origin;
    for (const qreal text : textWidths) {
        // A text 40.3 wide with padding 8 takes 41 + 16 = 57.
        const qreal whole = std::min(width, std::ceil(text) + 2 * padding);
        // The first test keeps a row's first chip in place, so no row is left empty. With width
        // 100 and gap 6, a second chip of 57 would span 63 to 120 and wraps.
        if (at.x() > origin.x() && at.x() + whole > origin.x() + width)
            at = QPointF(origin.x(), at.y() + height + gap);
        boxes << QRectF(at, QSizeF(whole, height));
        at.rx() += whole + gap;
    }
    return boxes;
}
