/*
 * Maps a room to and from JSON under the same 11 keys, and makes starting records and copies with
 * other pictures. Unlike a location, a room may lack a creation date, and that absence is kept in
 * both directions.
 */
#include "EmRoomModel.h"

EmRoomModel EmRoomModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmRoomModel"));
    EmRoomModel room;
    room.id = readInt(json, "ID");
    room.locationID = readInt(json, "LocationID");
    room.locationName = readText(json, "LocationName");
    room.name = readText(json, "Name");
    room.description = readText(json, "Description");
    // Stays unset when no date was sent, instead of taking the current time, so `toJson` can write
    // null again.
    room.createdDate = readOptionalDateTime(json, "CreatedDate");
    room.createdBy = readText(json, "CreatedBy");
    room.countEquipment = readInt(json, "CountEquipment");
    room.imageList = readRecords<EMImageModel>(json, "ImageList", &EMImageModel::fromJson);
    room.imageThumbURL = readOptionalText(json, "ImageThumbURL");
    room.bresp = readOutcome(json, "bresp");
    return room;
}

Json EmRoomModel::toJson() const
{
    using namespace JsonUtil;
    Json json = Json::object();
    json["ID"] = id;
    json["LocationID"] = locationID;
    json["LocationName"] = toStd(locationName);
    json["Name"] = toStd(name);
    json["Description"] = toStd(description);
    json["CreatedDate"] = writeDateTime(createdDate);
    json["CreatedBy"] = toStd(createdBy);
    json["CountEquipment"] = countEquipment;
    json["ImageList"] = writeRecords(imageList);
    json["ImageThumbURL"] = writeText(imageThumbURL);
    json["bresp"] = bresp.toJson();
    return json;
}

EmRoomModel EmRoomModel::empty()
{
    EmRoomModel room;
    room.createdBy = QStringLiteral("system");
    // An optional holding an empty text counts as set, so this thumbnail is not the unset one that
    // `toJson` writes as null.
    room.imageThumbURL = QString();
    return room;
}

EmRoomModel EmRoomModel::copyWith(QList<EMImageModel> images) const
{
    EmRoomModel copy = *this;
    // The list was taken by value, so moving it avoids a second copy. The thumbnail is carried
    // over unchanged, not derived from the new pictures.
    copy.imageList = std::move(images);
    return copy;
}
