#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QImage;

// How the network picture views draw a picture in a box, and their two stand-in pictures.
namespace NetworkImagePaint {

enum class Asset { NoImage, BrokenImage };

// The application's picture for a record without an image, or for one that could not be loaded.
QPixmap asset(Asset which);

// The largest rectangle of the picture's shape inside `box`, centred ("contain").
QRectF contained(QSizeF picture, const QRectF &box);
// The centred part of the picture that fills `box` when scaled to it ("cover").
QRectF coveredSource(QSizeF picture, QSizeF box);

void drawContained(QPainter &painter, const QRectF &box, const QImage &picture);
void drawContained(QPainter &painter, const QRectF &box, Asset which);

} // namespace NetworkImagePaint
