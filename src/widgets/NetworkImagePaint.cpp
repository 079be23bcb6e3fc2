#include "NetworkImagePaint.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <type_traits>

namespace NetworkImagePaint {

namespace {

// Draws `picture` into `target`, smoothly scaled once per picture and size: list rows repaint their
// thumbnails on every scroll and append, and a smooth scale of a 400-pixel stand-in on each paint cost
// more than the rest of the row. `key` names the picture (the same key, the same pixels).
template <typename Picture>
void drawScaled(QPainter &painter, const QRectF &target, const QString &key, const Picture &picture)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * dpr).toSize();
    if (pixels.isEmpty() || painter.transform().isScaling() || painter.transform().isRotating()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if constexpr (std::is_same_v<Picture, QImage>)
            painter.drawImage(target, picture);
        else
            painter.drawPixmap(target, picture, picture.rect());
        painter.restore();
        return;
    }
    const QString sizedKey =
        QStringLiteral("%1@%2x%3").arg(key).arg(pixels.width()).arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(sizedKey, &scaled)) {
        const auto resized = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if constexpr (std::is_same_v<Picture, QImage>)
            scaled = QPixmap::fromImage(resized);
        else
            scaled = resized;
        scaled.setDevicePixelRatio(dpr);
        QPixmapCache::insert(sizedKey, scaled);
    }
    painter.drawPixmap(target.topLeft(), scaled);
}

QString assetPath(Asset which)
{
    return which == Asset::NoImage ? QStringLiteral(":/assets/images/noimage.jpg")
                                   : QStringLiteral(":/assets/images/brokenimage.jpg");
}

} // namespace

QPixmap asset(Asset which)
{
    const QString path = assetPath(which);
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

QRectF contained(QSizeF picture, const QRectF &box)
{
    if (picture.isEmpty())
        return {};
    const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return {box.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

QRectF coveredSource(QSizeF picture, QSizeF box)
{
    if (box.isEmpty())
        return {};
    const QSizeF size = box.scaled(picture, Qt::KeepAspectRatio);
    return {QPointF((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2), size};
}

void drawContained(QPainter &painter, const QRectF &box, const QImage &picture)
{
    drawScaled(painter, contained(picture.size(), box), QStringLiteral("picture:%1").arg(picture.cacheKey()),
               picture);
}

void drawContained(QPainter &painter, const QRectF &box, Asset which)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize boxPixels = (box.size() * dpr).toSize();
    if (boxPixels.isEmpty() || painter.transform().isScaling() || painter.transform().isRotating()) {
        const QPixmap pixmap = asset(which);
        drawScaled(painter, contained(pixmap.size(), box), assetPath(which), pixmap);
        return;
    }
    // The stand-in is decoded at the size it is drawn: the first decode of the whole picture and its smooth
    // scale took longer than a frame, in the first paint of every list or dialog that shows it.
    const QString key =
        QStringLiteral("%1@box%2x%3").arg(assetPath(which)).arg(boxPixels.width()).arg(boxPixels.height());
    QPixmap shown;
    if (!QPixmapCache::find(key, &shown)) {
        QImageReader reader(assetPath(which));
        reader.setScaledSize(contained(reader.size(), QRectF(QPointF(), QSizeF(boxPixels))).size().toSize());
        shown = QPixmap::fromImage(reader.read());
        shown.setDevicePixelRatio(dpr);
        QPixmapCache::insert(key, shown);
    }
    const QSizeF drawn = shown.deviceIndependentSize();
    painter.drawPixmap(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), shown);
}

} // namespace NetworkImagePaint
