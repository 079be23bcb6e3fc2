/*
 * Converts holidays between JSON and the struct. A list is read by passing each element through
 * `fromJson`, and `toJson` writes the same six keys that are read.
 */
#include "EmHolidayModel.h"

EmHolidayModel EmHolidayModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmHolidayModel"));
    EmHolidayModel holiday;
    // The third argument is what an absent key gives, so an empty object reads as id 0 with empty
    // texts and the date 0/0/0, which makes no valid QDate.
    holiday.id = readInt(json, "id", 0);
    holiday.title = readText(json, "title", QString());
    holiday.year = readInt(json, "year", 0);
    holiday.month = readInt(json, "month", 0);
    holiday.day = readInt(json, "day", 0);
    holiday.description = readText(json, "description", QString());
    return holiday;
}

QList<EmHolidayModel> EmHolidayModel::fromJsonList(const Json &array)
{
    return JsonUtil::readEach<EmHolidayModel>(JsonUtil::requireArray(array, QStringLiteral("holidays")),
                                              "holidays", &EmHolidayModel::fromJson);
}

Json EmHolidayModel::toJson() const
{
    using namespace JsonUtil;
    Json json = Json::object();
    json["id"] = id;
    json["title"] = toStd(title);
    json["year"] = year;
    json["month"] = month;
    json["day"] = day;
    json["description"] = toStd(description);
    return json;
}
