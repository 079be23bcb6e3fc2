#pragma once

#include <QString>

// The envelope fields shared by the gateway's inner request and the sign-in calls' bodies.
struct ApiRequestBase {
    qint64 LoginID = 0;
    QString IPAddress;
    QString Channel = QStringLiteral("DURevere");
    QString DeviceInfo;
    QString BrowserInfo;

    // Takes the IPv4 address ("" when none) and the device information read at start-up.
    void takeDeviceFacts();
};
