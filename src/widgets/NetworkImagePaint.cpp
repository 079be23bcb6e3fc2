#include "NetworkImagePaint.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace NetworkImagePaint {

QPixmap asset(Asset which)
{
    const QString path = which == Asset::NoImage ? QStringLiteral(":/assets/images/noimage.jpg")
                                                 : QStringLiteral(":/assets/images/brokenimage.jpg");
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
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(contained(picture.size(), box), picture);
    painter.restore();
}

void drawContained(QPainter &painter, const QRectF &box, Asset which)
{
    const QPixmap pixmap = asset(which);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contained(pixmap.size(), box), pixmap, pixmap.rect());
    painter.restore();
}

} // namespace NetworkImagePaint
