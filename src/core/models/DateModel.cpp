/*
 * Reads the days offered by the server, singly or as a list, and writes them back. Bad input ends
 * in an exception rather than a half-filled day.
 */
#include "DateModel.h"

#include "core/utils/DateTimeText.h"

DateModel DateModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("DateModel"));
    DateModel date;
    // No fallback is passed for the three numbers, unlike the titles below, so a missing one is an
    // error and not 0.
    date.Year = int(readInt(json, "Year"));
    date.Month = int(readInt(json, "Month"));
    date.Day = int(readInt(json, "Day"));
    if (const auto text = readOptionalText(json, "FullDate")) {
        // A missing date is allowed, but text that does not parse is refused, so an empty FullDate
        // means none was sent.
        date.FullDate = DateTimeText::parseIso(*text);
        if (!date.FullDate)
            throw JsonReadError(QStringLiteral("FullDate"), QStringLiteral("not a date-time text"));
    }
    date.Title = readText(json, "Title", QString());
    date.Description = readText(json, "Description", QString());
    return date;
}

QList<DateModel> DateModel::fromJsonList(const Json &array)
{
    JsonUtil::requireArray(array, QStringLiteral("DateModel list"));
    QList<DateModel> dates;
    // One bad element throws out of the loop, and the days read before it are lost with it.
    for (const Json &element : array)
        dates.append(fromJson(element));
    return dates;
}

Json DateModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["Year"] = Year;
    json["Month"] = Month;
    json["Day"] = Day;
    // Both branches are made Json because the conditional operator needs a common type.
    json["FullDate"] = FullDate ? Json(toStd(DateTimeText::toIso(*FullDate))) : Json(nullptr);
    json["Title"] = toStd(Title);
    json["Description"] = toStd(Description);
    return json;
}
