#include "ImageDecode.h"

#include <QImageReader>

namespace {

QImage read(QImageReader &reader, QSize box)
{
    reader.setAutoTransform(true);
    const QSize full = reader.size();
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

} // namespace ImageDecode
