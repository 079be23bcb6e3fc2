#pragma once

#include "EMImageModel.h"
#include "core/models/ImageUploadModel.h"

#include <QList>
#include <QString>

// The pictures of an equipment, location or room record, as their forms edit them.
namespace RecordImages {

constexpr int maxImages = 3;

// "0 images", "1 image", "2 images".
QString countLabel(qsizetype count);
// "Images (2/3)".
QString sectionTitle(qsizetype count);

// Whether the card at `index` shows "Default image": the first picture of its UUID is the first one.
bool isDefault(const QList<EMImageModel> &images, int index);

// A picture taken on the upload page: a blank one with a new version 4 UUID and the page's picture.
EMImageModel added(const ImageUploadModel &upload, const QDateTime &now = QDateTime::currentDateTime());
// `image` with the upload page's new picture; its UUID, ID, Sequence and thumbnail URL stay.
EMImageModel replaced(EMImageModel image, const ImageUploadModel &upload);
// The upload page's model preloaded with `image` (the bytes only when they are a picture).
ImageUploadModel uploadModelOf(const EMImageModel &image);
// Puts `image` in place of the first picture of the same UUID; false when there is none.
bool replaceByUuid(QList<EMImageModel> &images, const EMImageModel &image);

// A drag from `from` to `to` counted before the row is taken out: when `from` is above `to`, `to` drops by
// one. Nothing is renumbered.
template <typename T> void move(QList<T> &list, int from, int to)
{
    if (from < to)
        --to;
    if (from < 0 || from >= list.size() || to < 0 || to >= list.size() || from == to)
        return;
    list.move(from, to);
}

} // namespace RecordImages
