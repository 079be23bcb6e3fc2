#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The name of the Wi-Fi network the machine is on, from the system's own tools (never through a shell):
// netsh on Windows; nmcli, else iwgetid, on Linux when installed. None when not on Wi-Fi, when no tool is
// available or when the tool fails.
namespace NetworkInfo {

QCoro::Task<std::optional<QString>> currentWifiName();
// The SSID line of "netsh wlan show interfaces"; Windows only, none elsewhere.
QCoro::Task<std::optional<QString>> netshWifiName();
// The default gateway of "route print 0.0.0.0"; Windows only, none elsewhere.
QCoro::Task<std::optional<QString>> defaultGateway();

// The first "SSID : name" line of "netsh wlan show interfaces" (not the BSSID line).
std::optional<QString> ssidFromNetsh(const QString &output);
// The third part of the first line of "route print 0.0.0.0" whose first two parts are "0.0.0.0".
std::optional<QString> gatewayFromRoute(const QString &output);
// The active line of "nmcli -t -f ACTIVE,SSID device wifi" ("yes:name", with ':' and '\' escaped).
std::optional<QString> ssidFromNmcli(const QString &output);

} // namespace NetworkInfo
