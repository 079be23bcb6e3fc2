/*
 * Decodes pictures at reduced size, either to cover a box or to fit in one and be written again as
 * JPEG.
 */
#include "ImageDecode.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace {

QImage read(QImageReader &reader, QSize box)
{
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // The target size must be set before read(). To cover 200x200, a 4000x2000 picture is decoded
    // at 400x200; if the size is not known beforehand, it is decoded in full.
    if (full.isValid())
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

} // namespace

namespace ImageDecode {

QImage covering(QIODevice *device, QSize box)
{
    QImageReader reader(device);
    return read(reader, box);
}

QImage covering(const QString &file, QSize box)
{
    QImageReader reader(file);
    return read(reader, box);
}

QByteArray fittedJpeg(const QByteArray &bytes, QSize box, int quality)
{
    QBuffer input;
    input.setData(bytes);
    QImageReader reader(&input);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // The same picture fitted into 200x200 becomes 200x100, while one already within the box keeps
    // its size.
    if (full.isValid() && (full.width() > box.width() || full.height() > box.height()))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer output(&jpeg);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    writer.setQuality(quality);
    return writer.write(image) ? jpeg : QByteArray();
}

} // namespace ImageDecode
