#include "TileCard.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace {

constexpr qreal tileCardRadius = 10;
constexpr qreal tileCardInset = 0.75;

void drawTileCard(QPainter *p, const QRectF &card, const QColor &strip)
{
    const QRectF outline = card.adjusted(tileCardInset, tileCardInset, -tileCardInset, -tileCardInset);
    p->drawRoundedRect(outline, tileCardRadius, tileCardRadius);
    if (!strip.isValid())
        return;
    QPainterPath within;
    within.addRoundedRect(outline, tileCardRadius, tileCardRadius);
    p->save();
    p->setClipPath(within, Qt::IntersectClip);
    p->fillRect(QRectF(card.left(), card.top(), tileCardStripWidth, card.height()), strip);
    p->restore();
}

} // namespace

void paintTileCard(QPainter *p, const QRectF &card, const QColor &line, qreal lineWidth, const QColor &fill,
                   const QColor &strip)
{
    p->setPen(QPen(line, lineWidth));
    p->setBrush(fill);
    const QSize size = card.size().toSize();
    const qreal ratio = p->device()->devicePixelRatioF();
    // Only a card on whole pixels under no scaling or rotation is the same picture wherever it is drawn.
    if (card.topLeft() != card.topLeft().toPoint() || QSizeF(size) != card.size() ||
        p->transform().type() > QTransform::TxTranslate || size.isEmpty()) {
        drawTileCard(p, card, strip);
        return;
    }
    const QString key = QStringLiteral("tileCard:%1x%2@%3:%4:%5:%6:%7")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(line.rgba64().toArgb32(), 0, 16)
                            .arg(lineWidth)
                            .arg(fill.rgba64().toArgb32(), 0, 16)
                            .arg(strip.isValid() ? strip.rgba64().toArgb32() : 0, 0, 16);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap((QSizeF(size) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setRenderHints(p->renderHints());
        onPicture.setPen(p->pen());
        onPicture.setBrush(p->brush());
        drawTileCard(&onPicture, QRectF(QPointF(), QSizeF(size)), strip);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    // Drawn at its own size on whole pixels, it needs no smoothing; with smoothing asked, the raster engine
    // blends it span by span, split over threads, which cost a tall list's first paint a millisecond.
    const bool smooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->drawPixmap(card.topLeft(), picture);
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
