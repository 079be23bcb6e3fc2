#pragma once

#include "core/utils/Json.h"

#include <QString>

// The carcass a build row was cut from, as the build list records it.
struct BHGCarcassModel {
    QString carcassType; // the animal category: "Beef", "Bison", ...
    QString slaughterDate;
    QString serialNumber;
    double weightInLbs = 0;
    QString customNumber;
    QString carcassNumber;
    double capturedWeight = 0;
    qint64 zuRivuzeId = 0; // the cooler-register record the data came from, 0 for none

    // Missing or null keys give "" and 0; the weights take any number. Throws JsonUtil::JsonReadError.
    static BHGCarcassModel fromMap(const Json &map);
    Json toJson() const;
    static BHGCarcassModel empty() { return {}; }

    // Letter case counts: "beef" is another type.
    bool isBeefOrBison() const;
    // Beef and bison are traced by serial number and captured weight, other types by carcass number.
    bool hasValidData() const;
    // "Beef · 612.5 lbs"; "" while the data is not valid.
    QString displayText() const;

    bool operator==(const BHGCarcassModel &) const = default;
};
