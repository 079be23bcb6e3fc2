/*
 * Reads the host's network facts and gathers them into one snapshot for display. The snapshot
 * works through the abstract interface, one reading after another, and the system implementation
 * answers from Qt's network classes or by handing on NetworkInfo's tasks. currentWifiName is not
 * part of the snapshot, which takes the name from commandWifiName.
 */
#include "NetworkFacts.h"

#include "NetworkInfo.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

const Provider<NetworkFacts> networkFactsProvider{
    "networkFacts", [](ProviderContainer &) { return std::make_unique<SystemNetworkFacts>(); },
    ProviderLifetime::KeepAlive};

namespace {

QString orUnknown(const std::optional<QString> &value)
{
    // An empty text counts as unknown too, so the panel never gets a blank value from here.
    return value && !value->isEmpty() ? *value : NetworkSnapshot::unknown;
}

} // namespace

QCoro::Task<NetworkSnapshot> NetworkFacts::snapshot(NetworkFacts &facts)
{
    // Each field starts as "—", so the empty catch blocks below need to do nothing to leave it
    // there.
    NetworkSnapshot result;
    try {
        result.connectionType = facts.connectionType().value_or(QStringLiteral("Unknown"));
    } catch (...) {
        result.connectionType = QStringLiteral("Unknown");
    }
    // The await sits inside the try because an exception thrown in the task surfaces there.
    try {
        result.wifiName = orUnknown(co_await facts.commandWifiName());
    } catch (...) {
    }
    try {
        result.ipAddress = orUnknown(facts.ipv4Address());
    } catch (...) {
    }
    try {
        result.gateway = orUnknown(co_await facts.gateway());
    } catch (...) {
    }
    co_return result;
}

std::optional<QString> SystemNetworkFacts::connectionType()
{
    using Info = QNetworkInformation;
    if (!Info::instance() && !Info::loadBackendByFeatures(Info::Feature::TransportMedium))
        return std::nullopt;
    // An instance that already existed may have been loaded for other features, so transport
    // support is checked separately.
    if (!Info::instance()->supports(Info::Feature::TransportMedium))
        return std::nullopt;
    switch (Info::instance()->transportMedium()) {
    case Info::TransportMedium::WiFi:
        return QStringLiteral("Wi-Fi");
    case Info::TransportMedium::Ethernet:
        return QStringLiteral("Ethernet");
    case Info::TransportMedium::Cellular:
        return QStringLiteral("Mobile");
    // Takes in whatever is not listed above, a medium the backend reports as unknown included, so
    // "None" does not prove the machine is offline.
    default:
        return QStringLiteral("None");
    }
}

std::optional<QString> SystemNetworkFacts::ipv4Address()
{
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
                !address.isLinkLocal())
                return address.toString();
        }
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> SystemNetworkFacts::commandWifiName()
{
    return NetworkInfo::netshWifiName();
}

QCoro::Task<std::optional<QString>> SystemNetworkFacts::gateway()
{
    return NetworkInfo::defaultGateway();
}

QCoro::Task<std::optional<QString>> SystemNetworkFacts::currentWifiName()
{
    return NetworkInfo::currentWifiName();
}

#include "moc_NetworkFacts.cpp"
