#pragma once

#include "BaseResult.h"
#include "core/utils/Json.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One picture handed from the upload page to its opener's save callback.
struct ImageUploadModel {
    std::optional<BaseResult> bresp;
    std::optional<QString> base64String;
    std::optional<QByteArray> bytesImage;
    std::optional<QString> fileName;
    std::optional<QString> fileType;
    std::optional<bool> hasDescription;
    std::optional<QString> description;

    static inline const QString noImageSelected = QStringLiteral("No Image selected");
    // A picked file whose bytes are not a picture, whatever its name says.
    static inline const QString notAPicture = QStringLiteral("The chosen file is not a picture.");

    // A new picture: Status 2, nothing else.
    static ImageUploadModel empty();
    // What the upload page saves: Status 1, the picture as bytes and Base64, "jpeg" whatever the bytes are.
    // None without a file name or without picture bytes (the page says `noImageSelected`).
    static std::optional<ImageUploadModel> forSave(const QByteArray &picture, const QString &fileName,
                                                   const QString &description);
    // Every key, absent fields as null; the bytes as a list of numbers.
    Json toJson() const;

    bool operator==(const ImageUploadModel &) const = default;
};
