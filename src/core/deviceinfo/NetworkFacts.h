#pragma once

#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// What the networking panel shows about the current network; "—" where a fact is unknown.
struct NetworkSnapshot {
    static inline const QString unknown = QStringLiteral("—");

    QString connectionType = unknown; // "Wi-Fi", "Ethernet", "Mobile", "None" or "Unknown"
    QString wifiName = unknown;
    QString ipAddress = unknown;
    QString gateway = unknown;
};

// The host's network facts, behind an interface so tests never read the real network. Each reading
// gives none when it cannot tell.
class NetworkFacts : public ProviderState {
    Q_OBJECT
public:
    // The connection kind in words; none without a connectivity backend that reports transports.
    virtual std::optional<QString> connectionType() = 0;
    // The first non-loopback IPv4 address of the interfaces, in the platform's order.
    virtual std::optional<QString> ipv4Address() = 0;
    // The SSID "netsh" reports (Windows only).
    virtual QCoro::Task<std::optional<QString>> commandWifiName() = 0;
    // The default gateway "route" reports (Windows only).
    virtual QCoro::Task<std::optional<QString>> gateway() = 0;
    // The platform's name of the current Wi-Fi network.
    virtual QCoro::Task<std::optional<QString>> currentWifiName() = 0;

    // Every reading in turn; a failing one leaves its "—" (or "Unknown") and the others go on. The facts
    // must outlive the task.
    static QCoro::Task<NetworkSnapshot> snapshot(NetworkFacts &facts);
};

// The host's own facts: QNetworkInformation, QNetworkInterface and NetworkInfo's commands.
class SystemNetworkFacts : public NetworkFacts {
    Q_OBJECT
public:
    std::optional<QString> connectionType() override;
    std::optional<QString> ipv4Address() override;
    QCoro::Task<std::optional<QString>> commandWifiName() override;
    QCoro::Task<std::optional<QString>> gateway() override;
    QCoro::Task<std::optional<QString>> currentWifiName() override;
};

extern const Provider<NetworkFacts> networkFactsProvider;
