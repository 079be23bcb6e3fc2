#pragma once

#include "core/utils/Json.h"

#include <QString>

#include <optional>

// What the carcass search page sends: the fields as typed and the page's carcass type.
struct CarcassSearchForm {
    QString identifier; // a serial for beef and bison, else a carcass number
    QString weight;
    QString slaughterDate; // "yyyy-MM-dd", "" when none is set
    bool isBeefBison = false;
    std::optional<QString> animalCategory;

    // Something is typed or a date is set, whether or not it would be sent.
    bool hasAnyInput() const;
    // `Serial` (a whole number above 0) or `CarcassNumber` (not blank), `Weight` (above 0) and
    // `SlaughterDate`, each when it holds, then `AnimalCategory` (null without a type); none when nothing
    // holds.
    std::optional<Json> request() const;
};
