#pragma once

#include "core/utils/Json.h"

#include <QString>

// A one-field reply record: the first row of some replies carries its payload as JSON text.
struct ApiReturnString {
    QString jsonReturnString = QStringLiteral("{}");

    // Accepts a JSON object, or a JSON string holding one; a missing or null key gives "{}".
    static ApiReturnString fromJson(const Json &json);
    Json toMap() const;
    // The map written as JSON text (not the object).
    QString toJson() const;
    QString toString() const;

    bool operator==(const ApiReturnString &) const = default;
};
