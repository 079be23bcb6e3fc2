#pragma once

#include "core/utils/Json.h"

#include <QString>

// The status triple of a server operation: 1 success, 0 failure, 2 no outcome.
struct BaseResult {
    int Status = 0;
    QString Code;
    QString Message;

    static BaseResult empty() { return {2, {}, {}}; }

    // Missing or null keys read as 0, "" and ""; a value of another type throws JsonUtil::JsonReadError.
    static BaseResult fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const BaseResult &) const = default;
};
