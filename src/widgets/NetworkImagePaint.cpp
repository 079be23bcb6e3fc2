#include "NetworkImagePaint.h"

#include "core/theme/ThemeNotifier.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <type_traits>

namespace NetworkImagePaint {

namespace {

// `size` in the painter's device pixels; empty when the painter scales or turns, where a picture made at
// device pixels would not be drawn as made.
QSize devicePixels(const QPainter &painter, QSizeF size)
{
    if (painter.transform().isScaling() || painter.transform().isRotating())
        return {};
    return (size * (painter.device() ? painter.device()->devicePixelRatioF() : 1.0)).toSize();
}

// The picture named `key` at `pixels`, made by `make` once per key and size: list rows repaint their
// thumbnails on every scroll and append, and a smooth scale on each paint cost more than the rest of the row.
template <typename Make> QPixmap madeOnce(const QPainter &painter, const QString &key, QSize pixels, Make make)
{
    const QString sizedKey = QStringLiteral("%1@%2x%3").arg(key).arg(pixels.width()).arg(pixels.height());
    QPixmap made;
    if (!QPixmapCache::find(sizedKey, &made)) {
        made = make(pixels);
        made.setDevicePixelRatio(painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
        QPixmapCache::insert(sizedKey, made);
    }
    return made;
}

// Draws `picture` into `target`, smoothly scaled once per picture and size. `key` names the picture (the
// same key, the same pixels).
template <typename Picture>
void drawScaled(QPainter &painter, const QRectF &target, const QString &key, const Picture &picture)
{
    const QSize pixels = devicePixels(painter, target.size());
    if (pixels.isEmpty()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if constexpr (std::is_same_v<Picture, QImage>)
            painter.drawImage(target, picture);
        else
            painter.drawPixmap(target, picture, picture.rect());
        painter.restore();
        return;
    }
    painter.drawPixmap(target.topLeft(), madeOnce(painter, key, pixels, [&picture](QSize size) {
                           const auto resized =
                               picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                           if constexpr (std::is_same_v<Picture, QImage>)
                               return QPixmap::fromImage(resized);
                           else
                               return resized;
                       }));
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
    const QSize boxPixels = devicePixels(painter, box.size());
    if (boxPixels.isEmpty()) {
        const QPixmap pixmap = asset(which);
        drawScaled(painter, contained(pixmap.size(), box), assetPath(which), pixmap);
        return;
    }
    // The stand-in is decoded at the size it is drawn, cached by the box it fills: the first decode of the
    // whole picture and its smooth scale took longer than a frame, in the first paint of every list or
    // dialog that shows it.
    // The pictures are light grey with a darker sign: in the dark theme they are drawn inverted, a dark
    // block with a light sign, instead of a bright block among dark tiles.
    const bool dark = currentThemeColors().isDark;
    const QString key = assetPath(which) + (dark ? QStringLiteral("@box-dark") : QStringLiteral("@box"));
    const QPixmap shown = madeOnce(painter, key, boxPixels, [which, dark](QSize fill) {
        QImageReader reader(assetPath(which));
        reader.setScaledSize(contained(reader.size(), QRectF(QPointF(), QSizeF(fill))).size().toSize());
        QImage picture = reader.read();
        if (dark)
            picture.invertPixels();
        return QPixmap::fromImage(picture);
    });
    const QSizeF drawn = shown.deviceIndependentSize();
    painter.drawPixmap(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), shown);
}

} // namespace NetworkImagePaint
