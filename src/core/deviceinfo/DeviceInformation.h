#pragma once

// The two device facts every gateway request carries, read once at start-up.

#include <QCoroTask>
#include <QList>
#include <QNetworkInterface>
#include <QString>

#include <optional>

struct DeviceFacts {
    QString deviceInfo;
    std::optional<QString> ipAddress;
};

class DeviceInformation {
public:
    DeviceInformation() = delete;

    // Both facts, as start-up reads them.
    static QCoro::Task<DeviceFacts> read();

    // {"platform","computerName","numberOfCores","systemMemoryInMegabytes"} as compact JSON text.
    // Throws std::runtime_error when the platform's facts cannot be read.
    static QCoro::Task<QString> getDeviceInfo();

    // The first IPv4 address of the network interfaces, looked up only while the connection is Wi-Fi or
    // mobile. Where the platform cannot tell the connection type (no network-information backend, as on
    // most Linux machines without NetworkManager), the machine is treated as neither: none.
    static QCoro::Task<std::optional<QString>> getIpAddress();

    // The address rule on its own: the first IPv4 address (loopback and link-local excluded) of the first
    // interface that has one, when `wifiOrMobile`.
    static std::optional<QString> firstIPv4Address(bool wifiOrMobile,
                                                   const QList<QNetworkInterface> &interfaces);
};
