#pragma once

#include <QString>

// Who and where a request comes from, as a value taken when the request is made: the login ID the call
// names, the start-up IPv4 address ("" when none) and the device information.
struct RequestOrigin {
    qint64 loginId = 0;
    QString ipAddress;
    QString deviceInfo;
};
