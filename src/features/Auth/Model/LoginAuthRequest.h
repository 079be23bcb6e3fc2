#pragma once

#include "core/utils/Json.h"

#include <QString>

// The body of the sign-in call.
struct LoginAuthRequest {
    QString LoginID; // the employee ID exactly as typed (not a number)
    QString Pin;     // the encrypted secret
    QString IPAddress;
    QString BrowserInfo;
    QString Channel = QStringLiteral("DURevere");
    QString DeviceInfo = QStringLiteral("{}");

    // The device facts come from the values read at start-up.
    LoginAuthRequest(QString loginId, QString encryptedSecret);

    Json toJson() const;
};
