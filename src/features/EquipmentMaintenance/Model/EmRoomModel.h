#pragma once

#include "EMImageModel.h"
#include "core/models/BaseResult.h"
#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A room of a location; it holds equipment.
struct EmRoomModel {
    qint64 id = 0;
    qint64 locationID = 0;
    QString locationName;
    QString name;
    QString description;
    // The room forms send no date, so rows come back without one.
    std::optional<QDateTime> createdDate;
    QString createdBy;
    qint64 countEquipment = 0;
    QList<EMImageModel> imageList; // written as [] when there is none
    std::optional<QString> imageThumbURL;
    BaseResult bresp = BaseResult::empty();

    // Read strictly (throws JsonUtil::JsonReadError naming the key); "CreatedDate", "ImageList",
    // "ImageThumbURL" and "bresp" may be missing or null, but a "CreatedDate" text must be a date.
    static EmRoomModel fromJson(const Json &json);
    // All 11 keys; "CreatedDate" and "ImageThumbURL" null when unset.
    Json toJson() const;
    // The base of what the room forms send: no date, created by "system".
    static EmRoomModel empty();

    // The same room, outcome included, with other pictures.
    EmRoomModel copyWith(QList<EMImageModel> images) const;

    bool operator==(const EmRoomModel &) const = default;
};
