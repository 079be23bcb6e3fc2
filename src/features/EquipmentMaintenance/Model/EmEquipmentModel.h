#pragma once

#include "EMImageModel.h"
#include "EmElectricalSpecsModel.h"
#include "EmMechanicalSpecsModel.h"
#include "EmPlace.h"
#include "core/models/BaseResult.h"
#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One piece of equipment of the maintenance register, as the equipment procedures send and take it.
struct EmEquipmentModel {
    qint64 id = 0;
    qint64 locationID = 0;
    QString locationName;
    qint64 roomID = 0;
    QString roomName;
    QString name;
    QString description;
    QString brand;
    QString manufacturer;
    QString serial;
    QString model;
    QDateTime createdDate;
    QString createdBy;
    QList<EMImageModel> imageList;
    QList<EmElectricalSpecsModel> electricalSpecification;
    QList<EmMechanicalSpecsModel> mechanicalSpecification;
    std::optional<QString> imageThumbURL;
    std::optional<BaseResult> bresp;

    // Read strictly: a missing required key or a value of another type throws JsonUtil::JsonReadError
    // naming the key, and no record is made. The lists may also come as JSON text holding the array.
    static EmEquipmentModel fromJson(const Json &json);
    static QList<EmEquipmentModel> fromJsonList(const Json &array);
    // All 18 keys; "ImageThumbURL" "" and "bresp" Status 2 when unset.
    Json toJson() const;
    static EmEquipmentModel empty(const QDateTime &now = QDateTime::currentDateTime());

    // The same equipment with other pictures; the outcome is not carried over.
    EmEquipmentModel copyWith(QList<EMImageModel> images) const;
    // Where it stands, with itself as the equipment.
    EmPlace place() const;

    bool operator==(const EmEquipmentModel &) const = default;
};
