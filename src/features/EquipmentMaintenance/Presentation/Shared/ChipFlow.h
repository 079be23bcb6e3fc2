#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

class QFontMetricsF;

// Chips laid left to right in rows from `origin` within `width`, `gap` apart both ways, each its text's whole
// pixels plus `padding` on either side: a chip that does not fit beside those before it starts a new row, so
// none is left out; one wider than a row is cut to it.
QList<QRectF> flowChips(const QStringList &chips, const QFontMetricsF &metrics, QPointF origin, qreal width,
                        qreal padding, qreal height, qreal gap);
// The same from the texts' widths (`horizontalAdvance`), for a caller that keeps them.
QList<QRectF> flowChips(const QList<qreal> &textWidths, QPointF origin, qreal width, qreal padding,
                        qreal height, qreal gap);
