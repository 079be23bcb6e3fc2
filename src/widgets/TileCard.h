#pragma once

#include <QColor>

class QPainter;
class QRectF;

// A list tile's card: `card` filled and outlined as a rounded rectangle whose line runs 0.75 px inside it.
// Drawn once per look (size, colours, line, pixel ratio) and kept in Qt's pixmap cache; every tile of that
// look is a copy: stroking the rounded outline was the dearest part of a list's first paint. The painter
// keeps the pen and brush of the card, as when it is drawn directly. A valid `strip` colours a band
// `tileCardStripWidth` wide along the card's left edge, within its rounded outline.
constexpr qreal tileCardStripWidth = 5;
void paintTileCard(QPainter *p, const QRectF &card, const QColor &line, qreal lineWidth, const QColor &fill,
                   const QColor &strip = {});
