#pragma once

#include "EMImageModel.h"
#include "core/models/BaseResult.h"
#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A location of the plant: it holds rooms, which hold equipment.
struct EmLocationModel {
    qint64 id = 0;
    QString code;
    QString name;
    QString description;
    QDateTime createdDate;
    QString createdBy;
    qint64 countRooms = 0;
    qint64 countEquipments = 0;
    QList<EMImageModel> imageList; // written as [] when there is none
    std::optional<QString> imageThumbURL;
    BaseResult bresp = BaseResult::empty();

    // Read strictly (throws JsonUtil::JsonReadError naming the key); "ImageList", "ImageThumbURL" and
    // "bresp" may be missing.
    static EmLocationModel fromJson(const Json &json);
    // All 11 keys; "ImageThumbURL" null when unset, unlike the equipment record.
    Json toJson() const;
    static EmLocationModel empty(const QDateTime &now = QDateTime::currentDateTime());

    bool operator==(const EmLocationModel &) const = default;
};
