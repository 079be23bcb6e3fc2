/*
 * Holds the device description and IP address for the life of the process, so that screens can
 * read them without awaiting. Until loadDeviceFacts or setDeviceFacts has run, the description is
 * empty and the address has no value.
 */
#include "CCommon.h"

#include "core/deviceinfo/DeviceInformation.h"

namespace {

struct DeviceFacts {
    QString deviceInfo;
    std::optional<QString> ipAddress;
};

DeviceFacts &deviceFacts()
{
    static DeviceFacts facts;
    return facts;
}

} // namespace

QCoro::Task<> CCommon::loadDeviceFacts()
{
    QString info = co_await DeviceInformation::getDeviceInfo();
    std::optional<QString> address = co_await DeviceInformation::getIpAddress();
    // Stored in one step after both awaits, so a reader in between still sees the former pair and
    // not a mix.
    setDeviceFacts(std::move(info), std::move(address));
}

const QString &CCommon::deviceInfo()
{
    return deviceFacts().deviceInfo;
}

const std::optional<QString> &CCommon::ipAddress()
{
    return deviceFacts().ipAddress;
}

void CCommon::setDeviceFacts(QString deviceInfo, std::optional<QString> ipAddress)
{
    deviceFacts() = {std::move(deviceInfo), std::move(ipAddress)};
}
