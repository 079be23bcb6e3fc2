#pragma once

#include "ApiRequestBase.h"
#include "core/utils/Json.h"

// The inner gateway request: the stored procedure's argument travels as JSON text in `JSONString`.
struct GenericApiJsonRequest : ApiRequestBase {
    QString JSONString;
    bool IsJSONStringEncrypted = false;

    // The origin's login ID is the signed-in user's ID (0 when nobody is signed in).
    static GenericApiJsonRequest make(const RequestOrigin &origin, const QString &jsonString);

    Json toJson() const;
};
