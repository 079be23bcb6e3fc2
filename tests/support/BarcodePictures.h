#pragma once

// Pictures of codes as a camera would see them: the generator's SVG drawn large on white.

#include "core/barcode/BarcodeGenerator.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

inline QImage drawBarcode(const QString &svg)
{
    QSvgRenderer renderer(svg.toUtf8());
    const QSize size = renderer.defaultSize();
    const int scale = size.height() < 100 ? 6 : 3;
    QImage image(size.width() * scale + 80, size.height() * scale + 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(40, 40, size.width() * scale, size.height() * scale));
    return image;
}

inline QImage barcodePicture(const QString &symbology, const QString &data)
{
    return drawBarcode(BarcodeGenerator::buildBarcode(symbology, data));
}
