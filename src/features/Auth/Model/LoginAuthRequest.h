#pragma once

#include "core/deviceinfo/DeviceInformation.h"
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

    // The device facts are those start-up read.
    LoginAuthRequest(QString loginId, QString encryptedSecret, const DeviceFacts &device);

    Json toJson() const;
};
