#pragma once

#include <QImage>
#include <QSize>

class QIODevice;

// Decoding a picture for a thumbnail: safe to run on a worker thread (it touches no object).
namespace ImageDecode {

// The picture turned upright by its orientation tag and decoded straight to the size that covers `box`
// (a JPEG decoder then never makes the full picture); a null image when it cannot be read.
QImage covering(QIODevice *device, QSize box);
QImage covering(const QString &file, QSize box);
// The picture turned upright and shrunk to fit within `box` (never enlarged), as a JPEG file of
// `quality`; empty when the bytes are no picture.
QByteArray fittedJpeg(const QByteArray &bytes, QSize box, int quality);

} // namespace ImageDecode
