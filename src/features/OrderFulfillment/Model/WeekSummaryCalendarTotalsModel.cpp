/*
 * Turns rows of daily order counts from JSON into records, and records back into JSON, text or a
 * hash. fromJsonList passes each row through fromMap with the same `now`, so rows without a usable
 * date all get one identical moment.
 */
#include "WeekSummaryCalendarTotalsModel.h"

#include "core/utils/DateTimeText.h"

#include <QHash>

WeekSummaryCalendarTotalsModel WeekSummaryCalendarTotalsModel::fromMap(const Json &map, const QDateTime &now)
{
    JsonUtil::requireObject(map, QStringLiteral("calendar totals"));
    const Json *date = JsonUtil::findValue(map, "CalendarDate");
    QDateTime calendarDate = now;
    // A fraction is not an integer here and falls through to `now`; 0 gives the epoch's instant,
    // expressed in local time.
    if (date && date->is_number_integer())
        calendarDate = QDateTime::fromMSecsSinceEpoch(date->get<qint64>());
    else if (date && date->is_string())
        calendarDate = JsonUtil::readDateTime(map, "CalendarDate");
    return {.id = JsonUtil::readTruncated(map, "ID", 0),
            .calendarDate = calendarDate,
            .totalOrders = JsonUtil::readTruncated(map, "TotalOrders", 0)};
}

QList<WeekSummaryCalendarTotalsModel> WeekSummaryCalendarTotalsModel::fromJsonList(const Json &array,
                                                                                   const QDateTime &now)
{
    QList<WeekSummaryCalendarTotalsModel> list;
    // Rows keep their order, and one that throws ends the whole read, so no partial list comes
    // back.
    for (const Json &row : JsonUtil::requireArray(array, QStringLiteral("calendar totals")))
        list.append(fromMap(row, now));
    return list;
}

Json WeekSummaryCalendarTotalsModel::toMap() const
{
    return Json{
        {"ID", id}, {"CalendarDate", JsonUtil::writeDateTime(calendarDate)}, {"TotalOrders", totalOrders}};
}

QString WeekSummaryCalendarTotalsModel::toString() const
{
    return QStringLiteral("WeekSummaryCalendarTotalsModel(id: %1, calendarDate: %2, totalOrders: %3)")
        .arg(id)
        .arg(DateTimeText::toIso(calendarDate))
        .arg(totalOrders);
}

size_t qHash(const WeekSummaryCalendarTotalsModel &totals, size_t seed)
{
    // Mixes the same three fields that equality compares, so equal records hash alike.
    return qHash(totals.id, seed) ^ qHash(totals.calendarDate, seed) ^ qHash(totals.totalOrders, seed);
}
