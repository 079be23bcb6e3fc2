#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One picture of a piece of equipment, a location or a room.
struct EMImageModel {
    QString uuid;
    qint64 id = 0;
    QString fileName;
    QString fileType;
    QString fileData; // the picture's bytes in Base64
    QString description;
    QDateTime dateCreated;
    QString uploadedBy;
    qint64 sequence = 0; // the picture's place in its list
    std::optional<QString> imageThumbURL;

    // Every key is required except "ImageThumbURL"; throws JsonUtil::JsonReadError naming the key.
    static EMImageModel fromJson(const Json &json);
    // "DateCreated" is written as the date alone; "ImageThumbURL" as "" when unset.
    Json toJson() const;
    // New pictures start from this: "Sequence" 3, the server's number for an added picture.
    static EMImageModel empty(const QDateTime &now = QDateTime::currentDateTime());

    bool operator==(const EMImageModel &) const = default;
};
