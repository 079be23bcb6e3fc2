/*
 * Collects a JSON description of the machine and, on Wi-Fi or mobile, its IPv4 address. read()
 * awaits the two in turn; an exception from the description passes to the caller, while one from
 * the address lookup is printed and becomes none.
 */
#include "DeviceInformation.h"

#include "core/utils/Json.h"

#include <QNetworkInformation>
#include <QSysInfo>
#include <QThread>

#include <cstdio>
#include <stdexcept>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

QString platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::productType();
#endif
}

qint64 physicalMemoryInMegabytes()
{
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    // Windows requires the structure's size to be set before the call, which fails otherwise.
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status))
        return qint64(status.ullTotalPhys / (1024 * 1024));
#elif defined(Q_OS_UNIX)
    // sysconf gives -1 for a value it cannot tell; such a result falls through to the throw below.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying, since the byte count can exceed a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384 MB.
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * pageSize / (1024 * 1024);
#endif
    throw std::runtime_error("the physical memory size cannot be read");
}

bool connectionIsWifiOrMobile()
{
    // The instance stays null until a backend is loaded, so loading is tried only then, and the
    // dereference below relies on one of the two having succeeded.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium))
        return false;
    const auto medium = QNetworkInformation::instance()->transportMedium();
    return medium == QNetworkInformation::TransportMedium::WiFi ||
           medium == QNetworkInformation::TransportMedium::Cellular;
}

} // namespace

QCoro::Task<QString> DeviceInformation::getDeviceInfo()
{
    Json info = Json::object();
    info["platform"] = JsonUtil::toStd(platformName());
    info["computerName"] = JsonUtil::toStd(QSysInfo::machineHostName());
    info["numberOfCores"] = QThread::idealThreadCount();
    info["systemMemoryInMegabytes"] = physicalMemoryInMegabytes();
    co_return JsonUtil::dump(info);
}

QCoro::Task<std::optional<QString>> DeviceInformation::getIpAddress()
{
    try {
        co_return firstIPv4Address(connectionIsWifiOrMobile(), QNetworkInterface::allInterfaces());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Error getting IP address: %s\n", e.what());
        co_return std::nullopt;
    }
}

std::optional<QString> DeviceInformation::firstIPv4Address(bool wifiOrMobile,
                                                           const QList<QNetworkInterface> &interfaces)
{
    if (!wifiOrMobile)
        return std::nullopt;
    // The order of the list decides: with several usable addresses, the first met wins.
    for (const QNetworkInterface &networkInterface : interfaces) {
        for (const QNetworkAddressEntry &entry : networkInterface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // Skips addresses other machines cannot use to reach this one across a network, such
            // as the self-assigned 169.254 range.
            if (address.isLoopback() || address.isLinkLocal())
                continue;
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                return address.toString();
        }
    }
    return std::nullopt;
}

QCoro::Task<DeviceFacts> DeviceInformation::read()
{
    QString info = co_await getDeviceInfo();
    std::optional<QString> address = co_await getIpAddress();
    co_return DeviceFacts{std::move(info), std::move(address)};
}
