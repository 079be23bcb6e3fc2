#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The name of the Wi-Fi network the machine is on, from the system's own tools (never through a shell):
// netsh on Windows; nmcli, else iwgetid, on Linux when installed. None when not on Wi-Fi, when no tool is
// available or when the tool fails.
namespace NetworkInfo {

QCoro::Task<std::optional<QString>> currentWifiName();

// The first "SSID : name" line of "netsh wlan show interfaces" (not the BSSID line).
std::optional<QString> ssidFromNetsh(const QString &output);
// The active line of "nmcli -t -f ACTIVE,SSID device wifi" ("yes:name", with ':' and '\' escaped).
std::optional<QString> ssidFromNmcli(const QString &output);

} // namespace NetworkInfo
