#pragma once

#include "core/models/ApiRequestBase.h"
#include "core/utils/Json.h"

#include <QString>

// The body of the sign-out call: the envelope plus the session token and a remark.
struct LogOutActivityRequest : ApiRequestBase {
    QString SessionToken;
    QString Remarks;

    // From the user slot as it is now: its token and employee number ("" and 0 when empty).
    static LogOutActivityRequest forCurrentUser(const QString &remarks);

    Json toJson() const;
};
