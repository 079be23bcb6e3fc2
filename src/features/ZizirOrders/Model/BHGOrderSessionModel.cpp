/*
 * Turns an activity-log entry into a record and back, one key per field. fromJsonList first checks
 * that it got an array, then hands its elements to fromJson, which checks for an object before
 * reading keys. toJson writes the same ten key names that fromJson reads, so a key renamed on one
 * side must be renamed on the other.
 */
#include "BHGOrderSessionModel.h"

using namespace JsonUtil;

BHGOrderSessionModel BHGOrderSessionModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BHGOrderSessionModel"));
    BHGOrderSessionModel entry;
    entry.id = readTruncated(json, "id", 0);
    entry.ReferenceNumber = readText(json, "ReferenceNumber", QString());
    entry.orderID = readTruncated(json, "orderID", 0);
    entry.sessionTypeID = readTruncated(json, "sessionTypeID", 0);
    entry.orderStatus = readTruncated(json, "orderStatus", 0);
    entry.remarks = readText(json, "remarks", QString());
    entry.createdByID = readText(json, "createdByID", QString());
    // The one read without a fallback: an entry that lacks its date is refused instead of getting
    // an invented one.
    entry.createdDate = readDateTime(json, "createdDate");
    // Stays raw text; whatever JSON it holds is not parsed here, and toJson writes it back as a
    // string.
    entry.dataJson = readText(json, "dataJson", QString());
    entry.createdByName = readText(json, "createdByName", QString());
    return entry;
}

QList<BHGOrderSessionModel> BHGOrderSessionModel::fromJsonList(const Json &array)
{
    return readEach<BHGOrderSessionModel>(requireArray(array, QStringLiteral("activity log")), {},
                                          &BHGOrderSessionModel::fromJson);
}

Json BHGOrderSessionModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["ReferenceNumber"] = toStd(ReferenceNumber);
    json["orderID"] = orderID;
    json["sessionTypeID"] = sessionTypeID;
    json["orderStatus"] = orderStatus;
    json["remarks"] = toStd(remarks);
    json["createdByID"] = toStd(createdByID);
    json["createdDate"] = writeDateTime(createdDate);
    json["dataJson"] = toStd(dataJson);
    json["createdByName"] = toStd(createdByName);
    return json;
}
