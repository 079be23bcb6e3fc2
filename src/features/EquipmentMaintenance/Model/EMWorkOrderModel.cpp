/*
 * Carries a work order between the server's JSON, the struct and the EmPlace that groups its
 * location, room and equipment. Reading replaces missing values with defaults instead of rejecting
 * the order, and writing puts every field back under the key it was read from. Changes are made on
 * a copy through copyWith, except for setPlace, which alters the order itself. The request type is
 * stored as text and only turned into an EMRequestType when asked for.
 */
#include "EMWorkOrderModel.h"

#include "core/utils/RecordCopy.h"

EMWorkOrderModel EMWorkOrderModel::fromJson(const Json &json, const QDateTime &now)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EMWorkOrderModel"));
    EMWorkOrderModel order;
    order.id = convertInt(json, "id");
    order.workOrderNumber = readAnyAsText(json, "work_order_number");
    order.equipmentId = convertInt(json, "equipment_id");
    order.locationId = convertInt(json, "location_id");
    order.locationName = readAnyAsText(json, "location_name");
    order.roomId = convertInt(json, "room_id");
    order.roomName = readAnyAsText(json, "room_name");
    // toJson writes this key as a string holding JSON text, but a plain array is read too. Only in
    // the plain form does a bad section stop the whole order from being read.
    order.sections =
        readRecordsLeniently<EmPMSectionModel>(json, "sections_json", &EmPMSectionModel::fromJson);
    order.maintenancePlanId = convertInt(json, "maintenance_plan_id");
    // The fallback "1" is the id of corrective as text, so an order without a type agrees with
    // what requestType() falls back to.
    order.requestTypeId = readAnyAsText(json, "request_type_id", QStringLiteral("1"));
    order.requestTypeName = readAnyAsText(json, "request_type_name");
    order.priorityId = convertInt(json, "priority_id", 1);
    order.priorityName = readAnyAsText(json, "priority_name");
    order.status = readAnyAsText(json, "status", QStringLiteral("Open"));
    order.issueDescription = readAnyAsText(json, "issue_description");
    // Held as raw JSON, not as text, so that a number sent by the server goes back as a number and
    // not as a quoted string.
    order.rootCause = readAnyValue(json, "root_cause");
    order.correctiveAction = readAnyValue(json, "corrective_action");
    order.requestedBy = readAnyAsText(json, "requested_by");
    order.assignedTo = readAnyAsText(json, "assigned_to");
    // The three fallbacks share one `now`, so dates missing together come out exactly equal, and a
    // caller that passes a fixed time gets a repeatable result.
    order.createdDate = readLenientDate(json, "created_date").value_or(now);
    order.scheduledStart = readLenientDate(json, "scheduled_start").value_or(now);
    order.actualStart = readLenientDate(json, "actual_start").value_or(now);
    // Unlike the dates above, the end has no fallback: `now` here would make an order without an
    // end look finished.
    order.actualEnd = readLenientDate(json, "actual_end");
    order.estimatedCost = convertInt(json, "estimated_cost");
    order.actualCost = readAnyValue(json, "actual_cost");
    order.downtimeMinutes = convertInt(json, "downtime_minutes");
    order.requiresFollowup = readTrueOrOne(json, "requires_followup");
    order.closedBy = readAnyValue(json, "closed_by");
    order.closedDate = readAnyValue(json, "closed_date");
    order.createdById = convertInt(json, "created_by_id");
    order.createdBy = readAnyAsText(json, "created_by");
    return order;
}

Json EMWorkOrderModel::toJson() const
{
    using namespace JsonUtil;
    // An unset free-form value is written as JSON null, so its key is still present in the output.
    const auto any = [](const std::optional<Json> &value) { return value.value_or(Json(nullptr)); };
    Json json = Json::object();
    json["id"] = id;
    json["work_order_number"] = toStd(workOrderNumber);
    json["equipment_id"] = equipmentId;
    json["location_id"] = locationId;
    json["location_name"] = toStd(locationName);
    json["room_id"] = roomId;
    json["room_name"] = toStd(roomName);
    // Two steps: the sections become a JSON array, which is then turned into text, because this
    // key travels as a string.
    json["sections_json"] = asJsonText(writeRecords(sections));
    json["maintenance_plan_id"] = maintenancePlanId;
    json["request_type_id"] = toStd(requestTypeId);
    json["request_type_name"] = toStd(requestTypeName);
    json["priority_id"] = priorityId;
    json["priority_name"] = toStd(priorityName);
    json["status"] = toStd(status);
    json["issue_description"] = toStd(issueDescription);
    json["root_cause"] = any(rootCause);
    json["corrective_action"] = any(correctiveAction);
    json["requested_by"] = toStd(requestedBy);
    json["assigned_to"] = toStd(assignedTo);
    json["created_date"] = writeDateTime(createdDate);
    json["scheduled_start"] = writeDateTime(scheduledStart);
    json["actual_start"] = writeDateTime(actualStart);
    json["actual_end"] = writeDateTime(actualEnd);
    json["estimated_cost"] = estimatedCost;
    json["actual_cost"] = any(actualCost);
    json["downtime_minutes"] = downtimeMinutes;
    json["requires_followup"] = requiresFollowup;
    json["closed_by"] = any(closedBy);
    json["closed_date"] = any(closedDate);
    json["created_by_id"] = createdById;
    json["created_by"] = toStd(createdBy);
    return json;
}

// Only the dates need filling, since a default QDateTime is invalid. The rest comes from the
// member initialisers: request type "1", priority 1, status "Open" and zero ids.
EMWorkOrderModel EMWorkOrderModel::empty(const QDateTime &now)
{
    EMWorkOrderModel order;
    order.createdDate = now;
    order.scheduledStart = now;
    order.actualStart = now;
    return order;
}

// There are two fallbacks in a row. "3" parses to 3 and gives predictive; "abc" fails to parse and
// counts as 1; "7" parses, but fromID knows no such id and returns corrective.
EMRequestType EMWorkOrderModel::requestType() const
{
    bool ok = false;
    const qint64 id = requestTypeId.toLongLong(&ok, 10);
    return EMRequestType::fromID(ok ? id : 1);
}

// Starts from a full copy, so a change left unset keeps the order's own value: with only `status`
// given, the result differs in status alone. A new field needs a member in Changes and a line
// here, or callers cannot change it through this method.
EMWorkOrderModel EMWorkOrderModel::copyWith(const Changes &c) const
{
    EMWorkOrderModel copy = *this;
    replaceIfGiven(copy.workOrderNumber, c.workOrderNumber);
    replaceIfGiven(copy.equipmentId, c.equipmentId);
    replaceIfGiven(copy.locationId, c.locationId);
    replaceIfGiven(copy.locationName, c.locationName);
    replaceIfGiven(copy.roomId, c.roomId);
    replaceIfGiven(copy.roomName, c.roomName);
    replaceIfGiven(copy.sections, c.sections);
    replaceIfGiven(copy.maintenancePlanId, c.maintenancePlanId);
    replaceIfGiven(copy.requestTypeId, c.requestTypeId);
    replaceIfGiven(copy.requestTypeName, c.requestTypeName);
    replaceIfGiven(copy.priorityId, c.priorityId);
    replaceIfGiven(copy.priorityName, c.priorityName);
    replaceIfGiven(copy.status, c.status);
    replaceIfGiven(copy.issueDescription, c.issueDescription);
    replaceIfGiven(copy.rootCause, c.rootCause);
    replaceIfGiven(copy.correctiveAction, c.correctiveAction);
    replaceIfGiven(copy.requestedBy, c.requestedBy);
    replaceIfGiven(copy.assignedTo, c.assignedTo);
    replaceIfGiven(copy.createdDate, c.createdDate);
    replaceIfGiven(copy.scheduledStart, c.scheduledStart);
    replaceIfGiven(copy.actualStart, c.actualStart);
    replaceIfGiven(copy.actualEnd, c.actualEnd);
    replaceIfGiven(copy.estimatedCost, c.estimatedCost);
    replaceIfGiven(copy.actualCost, c.actualCost);
    replaceIfGiven(copy.downtimeMinutes, c.downtimeMinutes);
    replaceIfGiven(copy.requiresFollowup, c.requiresFollowup);
    replaceIfGiven(copy.closedBy, c.closedBy);
    replaceIfGiven(copy.createdById, c.createdById);
    replaceIfGiven(copy.createdBy, c.createdBy);
    return copy;
}

// equipmentName is not named here and so keeps its default, as the order has only the equipment's
// id to give.
EmPlace EMWorkOrderModel::place() const
{
    return {.locationId = locationId,
            .locationName = locationName,
            .roomId = roomId,
            .roomName = roomName,
            .equipmentId = equipmentId};
}

// Takes all five values together, so the ids and the names shown for them change in one step. An
// equipment name in `place` is dropped, and passing the result of place() back in leaves the order
// as it was.
void EMWorkOrderModel::setPlace(const EmPlace &place)
{
    locationId = place.locationId;
    locationName = place.locationName;
    roomId = place.roomId;
    roomName = place.roomName;
    equipmentId = place.equipmentId;
}
