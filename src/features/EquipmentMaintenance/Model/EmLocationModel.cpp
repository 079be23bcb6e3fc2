/*
 * Maps a location record to and from JSON under the same 11 keys in both directions. Pictures and
 * the outcome are converted by their own types, so a change to their format is made there. `empty`
 * builds a starting record without any JSON.
 */
#include "EmLocationModel.h"

EmLocationModel EmLocationModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmLocationModel"));
    EmLocationModel location;
    // No default is passed for these keys, so a missing one throws and the caller never gets a
    // half-filled location.
    location.id = readInt(json, "ID");
    location.code = readText(json, "Code");
    location.name = readText(json, "Name");
    location.description = readText(json, "Description");
    location.createdDate = readDateTime(json, "CreatedDate");
    location.createdBy = readText(json, "CreatedBy");
    location.countRooms = readInt(json, "CountRooms");
    location.countEquipments = readInt(json, "CountEquipments");
    location.imageList = readRecords<EMImageModel>(json, "ImageList", &EMImageModel::fromJson);
    location.imageThumbURL = readOptionalText(json, "ImageThumbURL");
    location.bresp = readOutcome(json, "bresp");
    return location;
}

Json EmLocationModel::toJson() const
{
    using namespace JsonUtil;
    Json json = Json::object();
    json["ID"] = id;
    json["Code"] = toStd(code);
    json["Name"] = toStd(name);
    json["Description"] = toStd(description);
    json["CreatedDate"] = writeDateTime(createdDate);
    json["CreatedBy"] = toStd(createdBy);
    json["CountRooms"] = countRooms;
    json["CountEquipments"] = countEquipments;
    json["ImageList"] = writeRecords(imageList);
    // Null keeps an unset thumbnail distinct from one that holds an empty text.
    json["ImageThumbURL"] = writeText(imageThumbURL);
    json["bresp"] = bresp.toJson();
    return json;
}

EmLocationModel EmLocationModel::empty(const QDateTime &now)
{
    EmLocationModel location;
    // A default QDateTime is invalid, so the date is filled in here. The id and both counts stay 0
    // and the thumbnail stays unset.
    location.createdDate = now;
    location.createdBy = QStringLiteral("system");
    return location;
}
