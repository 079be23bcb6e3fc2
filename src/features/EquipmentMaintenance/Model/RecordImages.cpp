/*
 * Supplies the labels and edits for a record's list of pictures, and converts between a stored
 * picture and the upload page's model. The UUID ties the steps together: a new picture gets one, a
 * replacement keeps it, and replaceByUuid uses it to find the entry to overwrite.
 */
#include "RecordImages.h"

#include <QImage>
#include <QUuid>

namespace RecordImages {

QString countLabel(qsizetype count)
{
    return QStringLiteral("%1 image%2").arg(count).arg(count == 1 ? QString() : QStringLiteral("s"));
}

QString sectionTitle(qsizetype count)
{
    return QStringLiteral("Images (%1/%2)").arg(count).arg(maxImages);
}

bool isDefault(const QList<EMImageModel> &images, int index)
{
    if (index < 0 || index >= images.size())
        return false;
    for (int i = 0; i < images.size(); ++i) {
        // The search goes by UUID, not position, so a later picture with the same UUID as the
        // first also counts as default.
        if (images[i].uuid == images[index].uuid)
            return i == 0;
    }
    return false;
}

EMImageModel added(const ImageUploadModel &upload, const QDateTime &now)
{
    EMImageModel image = replaced(EMImageModel::empty(now), upload);
    // Set after the picture data, since replaced leaves the UUID alone.
    image.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return image;
}

EMImageModel replaced(EMImageModel image, const ImageUploadModel &upload)
{
    image.fileData = upload.base64String.value_or(QString());
    // The old description belonged to the old picture, so it must not stay with the new one.
    image.description.clear();
    image.fileName = upload.fileName.value_or(QString());
    image.fileType = upload.fileType.value_or(QString());
    return image;
}

ImageUploadModel uploadModelOf(const EMImageModel &image)
{
    ImageUploadModel model = ImageUploadModel::empty();
    model.base64String = image.fileData;
    const QByteArray bytes = QByteArray::fromBase64(image.fileData.toLatin1());
    // Decoding as an image is the real check, as fromBase64 skips invalid characters without an
    // error.
    if (!QImage::fromData(bytes).isNull())
        model.bytesImage = bytes;
    model.fileName = image.fileName;
    model.fileType = image.fileType;
    model.hasDescription = false;
    return model;
}

bool replaceByUuid(QList<EMImageModel> &images, const EMImageModel &image)
{
    for (EMImageModel &held : images) {
        if (held.uuid == image.uuid) {
            // Overwrites the whole entry, so the caller must pass a complete picture; later
            // entries with the same UUID stay as they are.
            held = image;
            return true;
        }
    }
    return false;
}

} // namespace RecordImages
