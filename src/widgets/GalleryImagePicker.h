#pragma once

#include "core/theme/BackgroundImageNotifier.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;

// Lets the user choose one picture file (jpg, jpeg, png, bmp, webp, gif, tif, tiff, apng) in a file
// dialog over `parent`; no value when the user cancels.
namespace GalleryImagePicker {

QCoro::Task<std::optional<QString>> pick(QWidget *parent);

// Lets the user pick a new background picture and makes it the custom background. A change that could not
// be stored is shown in a red bar over `parent` (the earlier background stays) and returned.
QCoro::Task<BackgroundImageNotifier::Failure> pickBackground(QWidget *parent);

} // namespace GalleryImagePicker
