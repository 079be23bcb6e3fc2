#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One day's order count as the calendar's count procedure reports it.
struct WeekSummaryCalendarTotalsModel {
    qint64 id = 0;
    QDateTime calendarDate; // local; the day counted
    qint64 totalOrders = 0;

    // "ID" and "TotalOrders": any number, cut to whole (missing or null 0). "CalendarDate": integer
    // milliseconds since the epoch, or an ISO-8601 text; anything else is `now`. Throws
    // JsonUtil::JsonReadError on another kind of value or a text that does not parse.
    static WeekSummaryCalendarTotalsModel fromMap(const Json &map, const QDateTime &now);
    static QList<WeekSummaryCalendarTotalsModel> fromJsonList(const Json &array, const QDateTime &now);

    Json toMap() const;
    QString toJson() const { return JsonUtil::dump(toMap()); }
    QString toString() const;

    bool operator==(const WeekSummaryCalendarTotalsModel &) const = default;
};

size_t qHash(const WeekSummaryCalendarTotalsModel &totals, size_t seed = 0);
