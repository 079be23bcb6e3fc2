#pragma once

#include "core/utils/Json.h"

#include <QDate>
#include <QList>
#include <QString>

// One holiday of the plant's calendar; the server sends its date split into year, month and day.
struct EmHolidayModel {
    qint64 id = 0;
    QString title;
    qint64 year = 0;
    qint64 month = 0; // 1 to 12
    qint64 day = 0;
    QString description;

    // Missing or null keys read as 0 or ""; a value of another type throws JsonUtil::JsonReadError.
    static EmHolidayModel fromJson(const Json &json);
    static QList<EmHolidayModel> fromJsonList(const Json &array);
    Json toJson() const;

    bool falls(const QDate &date) const
    {
        return date.year() == year && date.month() == month && date.day() == day;
    }

    bool operator==(const EmHolidayModel &) const = default;
};
