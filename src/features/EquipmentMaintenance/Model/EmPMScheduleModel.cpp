/*
 * Reads maintenance schedules leniently from JSON, writes them back, and makes changed copies. The
 * list reader hands one `now` to the row reader, which uses it for absent dates. Week days and
 * sections are the unusual part: they travel as strings that themselves hold JSON, so both
 * directions need an extra conversion step. `place` and `setPlace` move the location, room and
 * equipment in and out as one value.
 */
#include "EmPMScheduleModel.h"

#include "core/utils/RecordCopy.h"

EmPMScheduleModel EmPMScheduleModel::fromJson(const Json &json, const QDateTime &now)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmPMScheduleModel"));
    EmPMScheduleModel schedule;
    schedule.id = convertInt(json, "id");
    schedule.equipmentId = convertInt(json, "equipment_id");
    schedule.equipmentName = readText(json, "equipment_name", QString());
    schedule.title = readText(json, "title", QString());
    schedule.summary = readText(json, "summary", QString());
    schedule.locationID = convertInt(json, "location_id");
    schedule.locationName = readText(json, "location_name", QString());
    schedule.roomID = convertInt(json, "room_id");
    schedule.roomName = readText(json, "room_name", QString());
    // The fallbacks here and for the recurrence type repeat the struct's own defaults, so a record
    // without these keys matches a new schedule. Change both places together.
    schedule.priority = readText(json, "priority", QStringLiteral("Medium"));
    schedule.estimatedDurationMinutes = convertInt(json, "estimated_duration_minutes");
    schedule.recurrenceType = readText(json, "recurrence_type", QStringLiteral("Once"));
    // A schedule needs a start, so an absent one becomes `now`. The end date below gets no such
    // fallback: unset means that no end was given.
    schedule.startDate = readLenientDate(json, "start_date").value_or(now);
    schedule.endDate = readLenientDate(json, "end_date");
    // The interval and the calendar positions fall back to 1, as in the struct, while `convertInt`
    // calls without a third argument are for fields whose default is 0.
    schedule.intervalValue = convertInt(json, "interval_value", 1);
    schedule.weekDays = readIntList(json, "week_days");
    schedule.monthDay = convertInt(json, "month_day", 1);
    schedule.yearMonth = convertInt(json, "year_month", 1);
    schedule.yearDay = convertInt(json, "year_day", 1);
    schedule.runOnWeekdays = readTrueOrOne(json, "run_on_weekdays");
    // The key holds a string of JSON text, not an array, which is why this reader differs from the
    // `readRecords` used for picture lists.
    schedule.sections =
        readRecordsFromText<EmPMSectionModel>(json, "sections_json", &EmPMSectionModel::fromJson);
    schedule.createdDate = readLenientDate(json, "created_date").value_or(now);
    schedule.createdById = convertInt(json, "created_by_id");
    schedule.createdBy = readText(json, "created_by", QString());
    return schedule;
}

QList<EmPMScheduleModel> EmPMScheduleModel::fromJsonList(const Json &array, const QDateTime &now)
{
    JsonUtil::requireArray(array, QStringLiteral("EmPMScheduleModel list"));
    // The same `now` goes to every row, so rows without dates in one list share one timestamp.
    // Capturing it by reference is enough, since the rows are read before this call returns.
    return JsonUtil::readEach<EmPMScheduleModel>(array, "",
                                                 [&now](const Json &row) { return fromJson(row, now); });
}

Json EmPMScheduleModel::toJson() const
{
    using namespace JsonUtil;
    // Starting from an explicit array makes an empty week write as the text "[]"; a default Json
    // value would be null. Monday and Wednesday become the text "[1,3]".
    Json days = Json::array();
    for (const qint64 day : weekDays)
        days.push_back(day);
    Json json = Json::object();
    json["id"] = id;
    json["equipment_id"] = equipmentId;
    json["equipment_name"] = toStd(equipmentName);
    json["title"] = toStd(title);
    json["summary"] = toStd(summary);
    // Only the ids of the location and room are written, though the equipment's name goes out with
    // its id. A schedule written here and read back therefore has empty location and room names.
    json["location_id"] = locationID;
    json["room_id"] = roomID;
    json["priority"] = toStd(priority);
    json["estimated_duration_minutes"] = estimatedDurationMinutes;
    json["recurrence_type"] = toStd(recurrenceType);
    json["start_date"] = writeDateTime(startDate);
    json["end_date"] = writeDateTime(endDate);
    json["interval_value"] = intervalValue;
    json["week_days"] = asJsonText(days);
    json["month_day"] = monthDay;
    json["year_month"] = yearMonth;
    json["year_day"] = yearDay;
    json["run_on_weekdays"] = runOnWeekdays;
    json["sections_json"] = asJsonText(writeRecords(sections));
    json["created_date"] = writeDateTime(createdDate);
    json["created_by_id"] = createdById;
    json["created_by"] = toStd(createdBy);
    return json;
}

EmPMScheduleModel EmPMScheduleModel::empty(const QDateTime &now)
{
    // Only the two dates need filling, since a default QDateTime is invalid. The other fields keep
    // the struct's defaults, such as "Medium", "Once" and an interval of 1.
    EmPMScheduleModel schedule;
    schedule.startDate = now;
    schedule.createdDate = now;
    return schedule;
}

EmPMScheduleModel EmPMScheduleModel::copyWith(const Changes &c) const
{
    // Starting from a full copy carries over whatever the changes leave unset, and the id, which
    // Changes does not offer. A new field needs an entry in Changes and a line here to be
    // replaceable.
    EmPMScheduleModel copy = *this;
    replaceIfGiven(copy.equipmentId, c.equipmentId);
    replaceIfGiven(copy.equipmentName, c.equipmentName);
    replaceIfGiven(copy.title, c.title);
    replaceIfGiven(copy.summary, c.summary);
    replaceIfGiven(copy.locationID, c.locationID);
    replaceIfGiven(copy.locationName, c.locationName);
    replaceIfGiven(copy.roomID, c.roomID);
    replaceIfGiven(copy.roomName, c.roomName);
    replaceIfGiven(copy.priority, c.priority);
    replaceIfGiven(copy.estimatedDurationMinutes, c.estimatedDurationMinutes);
    replaceIfGiven(copy.recurrenceType, c.recurrenceType);
    replaceIfGiven(copy.startDate, c.startDate);
    // An unset end date in the changes means keep the present one, so this call can replace an end
    // date but not return it to unset.
    replaceIfGiven(copy.endDate, c.endDate);
    replaceIfGiven(copy.intervalValue, c.intervalValue);
    replaceIfGiven(copy.weekDays, c.weekDays);
    replaceIfGiven(copy.monthDay, c.monthDay);
    replaceIfGiven(copy.yearMonth, c.yearMonth);
    replaceIfGiven(copy.yearDay, c.yearDay);
    replaceIfGiven(copy.runOnWeekdays, c.runOnWeekdays);
    replaceIfGiven(copy.sections, c.sections);
    replaceIfGiven(copy.createdDate, c.createdDate);
    replaceIfGiven(copy.createdById, c.createdById);
    replaceIfGiven(copy.createdBy, c.createdBy);
    return copy;
}

EmPlace EmPMScheduleModel::place() const
{
    // Designated initializers must follow the order in which EmPlace declares its members, so
    // reordering that struct breaks this line.
    return {.locationId = locationID,
            .locationName = locationName,
            .roomId = roomID,
            .roomName = roomName,
            .equipmentId = equipmentId,
            .equipmentName = equipmentName};
}

void EmPMScheduleModel::setPlace(const EmPlace &place)
{
    // All six fields are overwritten, ids and names together, so a name can't be left beside
    // another place's id. A default EmPlace clears the lot to 0 and "".
    locationID = place.locationId;
    locationName = place.locationName;
    roomID = place.roomId;
    roomName = place.roomName;
    equipmentId = place.equipmentId;
    equipmentName = place.equipmentName;
}
