#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;

// Lets the user choose one picture file (jpg, jpeg, png, bmp, webp, gif, tif, tiff, apng) in a file
// dialog over `parent`; no value when the user cancels.
namespace GalleryImagePicker {

QCoro::Task<std::optional<QString>> pick(QWidget *parent);

} // namespace GalleryImagePicker
