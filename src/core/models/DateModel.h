#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One calendar day offered by the server (the allowed ship dates of an order).
struct DateModel {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::optional<QDateTime> FullDate;
    QString Title;
    QString Description;

    // "Year", "Month" and "Day" are required integers; "FullDate" must be a date-time text when present.
    static DateModel fromJson(const Json &json);
    static QList<DateModel> fromJsonList(const Json &array);
    // "FullDate" is null when there is none.
    Json toJson() const;

    bool operator==(const DateModel &) const = default;
};
