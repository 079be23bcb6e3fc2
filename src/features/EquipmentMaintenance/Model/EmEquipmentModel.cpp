/*
 * Converts a piece of equipment, with its pictures and its electrical and mechanical rows, between
 * JSON and the struct. The nested lists are read and written through the row types' own
 * conversions, so a change to a row's keys belongs in that type and not here. The remaining
 * methods derive a blank record, a copy with other pictures, or the place where the equipment
 * stands.
 */
#include "EmEquipmentModel.h"

EmEquipmentModel EmEquipmentModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmEquipmentModel"));
    EmEquipmentModel equipment;
    equipment.id = readInt(json, "ID");
    equipment.locationID = readInt(json, "LocationID");
    // The third argument is the fallback for a missing name; LocationID and RoomID have none and
    // must be present.
    equipment.locationName = readText(json, "LocationName", QString());
    equipment.roomID = readInt(json, "RoomID");
    equipment.roomName = readText(json, "RoomName", QString());
    equipment.name = readText(json, "Name");
    equipment.description = readText(json, "Description");
    equipment.brand = readText(json, "Brand");
    equipment.manufacturer = readText(json, "Manufacturer", QString());
    equipment.serial = readText(json, "Serial", QString());
    equipment.model = readText(json, "Model", QString());
    equipment.createdDate = readDateTime(json, "CreatedDate");
    equipment.createdBy = readText(json, "CreatedBy", QString());
    equipment.imageList = readRecords<EMImageModel>(json, "ImageList", &EMImageModel::fromJson);
    equipment.electricalSpecification = readRecords<EmElectricalSpecsModel>(
        json, "ElectricalSpecification", &EmElectricalSpecsModel::fromJson);
    equipment.mechanicalSpecification = readRecords<EmMechanicalSpecsModel>(
        json, "MechanicalSpecification", &EmMechanicalSpecsModel::fromJson);
    // With an empty text as the fallback, the optional is set after every read; it is unset only
    // in records built in code, such as those from empty().
    equipment.imageThumbURL = readText(json, "ImageThumbURL", QString());
    equipment.bresp = readOutcome(json, "bresp");
    return equipment;
}

QList<EmEquipmentModel> EmEquipmentModel::fromJsonList(const Json &array)
{
    JsonUtil::requireArray(array, QStringLiteral("EmEquipmentModel list"));
    return JsonUtil::readEach<EmEquipmentModel>(array, "", &EmEquipmentModel::fromJson);
}

Json EmEquipmentModel::toJson() const
{
    using namespace JsonUtil;
    Json json = Json::object();
    json["ID"] = id;
    json["LocationID"] = locationID;
    json["LocationName"] = toStd(locationName);
    json["RoomID"] = roomID;
    json["RoomName"] = toStd(roomName);
    json["Name"] = toStd(name);
    json["Description"] = toStd(description);
    json["Brand"] = toStd(brand);
    json["Manufacturer"] = toStd(manufacturer);
    json["Serial"] = toStd(serial);
    json["Model"] = toStd(model);
    json["CreatedDate"] = writeDateTime(createdDate);
    json["CreatedBy"] = toStd(createdBy);
    json["ImageList"] = writeRecords(imageList);
    json["ElectricalSpecification"] = writeRecords(electricalSpecification);
    json["MechanicalSpecification"] = writeRecords(mechanicalSpecification);
    json["ImageThumbURL"] = toStd(imageThumbURL.value_or(QString()));
    json["bresp"] = writeOutcome(bresp);
    return json;
}

// Sets the date alone, because a default QDateTime is invalid; the id stays 0 and the lists stay
// empty.
EmEquipmentModel EmEquipmentModel::empty(const QDateTime &now)
{
    EmEquipmentModel equipment;
    equipment.createdDate = now;
    return equipment;
}

// The given list replaces the old one and is not merged with it, so an empty list removes every
// picture. The thumbnail URL stays as it was. The outcome is cleared because it describes an
// earlier call, not this changed record.
EmEquipmentModel EmEquipmentModel::copyWith(QList<EMImageModel> images) const
{
    EmEquipmentModel copy = *this;
    copy.imageList = std::move(images);
    copy.bresp.reset();
    return copy;
}

// The record's own id and name become the equipment part of the place, so a record fresh from
// empty() yields equipment id 0.
EmPlace EmEquipmentModel::place() const
{
    return {.locationId = locationID,
            .locationName = locationName,
            .roomId = roomID,
            .roomName = roomName,
            .equipmentId = id,
            .equipmentName = name};
}
