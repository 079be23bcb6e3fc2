#pragma once

#include "core/utils/Json.h"

#include <QString>

// How a product of another supplier is traced: by a date (selectionType 0) or by a serial or lot number.
struct NonBHGTrackingModel {
    // The kinds of date when selectionType is 0.
    enum DateType { noDate = 0, productionDate = 1, bestBeforeDate = 2, otherDate = 9 };

    qint64 selectionType = 0; // the build list writes 1 for serial or lot number
    qint64 productionDateType = noDate;
    QString dateDescription; // the words for otherDate
    QString selectedDate;
    QString serialLotNumber;

    // Missing or null keys give 0 and ""; throws JsonUtil::JsonReadError on a value of another type.
    static NonBHGTrackingModel fromMap(const Json &map);
    Json toJson() const;
    static NonBHGTrackingModel empty() { return {}; }

    bool hasValidData() const;
    // The number, "Prod: <date>", "BB: <date>" or "Other: <words>"; "" when no kind of date is chosen.
    QString displayText() const;

    bool operator==(const NonBHGTrackingModel &) const = default;
};
