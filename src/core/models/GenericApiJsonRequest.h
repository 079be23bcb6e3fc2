#pragma once

#include "ApiRequestBase.h"
#include "core/utils/Json.h"

// The inner gateway request: the stored procedure's argument travels as JSON text in `JSONString`.
struct GenericApiJsonRequest : ApiRequestBase {
    QString JSONString;
    bool IsJSONStringEncrypted = false;

    // Filled from the process-wide values: the signed-in user's ID (0 when nobody is signed in), the
    // start-up IPv4 address and device information.
    static GenericApiJsonRequest forCurrentUser(const QString &jsonString);

    Json toJson() const;
};
