#pragma once

#include "RequestOrigin.h"

#include <QString>

// The envelope fields shared by the gateway's inner request and the sign-in calls' bodies.
struct ApiRequestBase {
    qint64 LoginID = 0;
    QString IPAddress;
    QString Channel = QStringLiteral("DURevere");
    QString DeviceInfo;
    QString BrowserInfo;

    void setOrigin(const RequestOrigin &origin)
    {
        LoginID = origin.loginId;
        IPAddress = origin.ipAddress;
        DeviceInfo = origin.deviceInfo;
    }
};
