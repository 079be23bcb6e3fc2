/*
 * Fills in the address and device text from this machine, with an empty address when none is
 * found.
 */
#include "ApiRequestBase.h"

#include "core/CCommon.h"

void ApiRequestBase::takeDeviceFacts()
{
    IPAddress = CCommon::ipAddress().value_or(QString());
    DeviceInfo = CCommon::deviceInfo();
}
