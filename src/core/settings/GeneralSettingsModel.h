#pragma once

#include "core/utils/Json.h"

#include <QString>
#include <QStringList>

#include <optional>

class Box;

// The names under which each connection setting is kept in the box "PrefGeneralSettings".
namespace GeneralSettingsKeys {
inline const QString endpointIpAddress = QStringLiteral("endpointIpAddress");
inline const QString endpointPath = QStringLiteral("endpointPath");
inline const QString isDarkModeEnabled = QStringLiteral("isDarkModeEnabled");
inline const QString timeoutInSeconds = QStringLiteral("timeoutInSeconds");
inline const QString autoUrlSwitching = QStringLiteral("autoUrlSwitching");
inline const QString localWifiSsid = QStringLiteral("localWifiSsid");
inline const QString localEndpoint = QStringLiteral("localEndpoint");
inline const QString externalEndpoints = QStringLiteral("externalEndpoints");
inline const QStringList all{endpointIpAddress, endpointPath,  isDarkModeEnabled, timeoutInSeconds,
                             autoUrlSwitching,  localWifiSsid, localEndpoint,     externalEndpoints};
} // namespace GeneralSettingsKeys

// The connection settings. The server address, API path, dark mode flag and time-out may be changed in
// place; the switching rules change through copyWith.
class GeneralSettingsModel {
public:
    static inline const QString defaultEndpointPath = QStringLiteral("/MobileApi/api");
    static constexpr qint64 defaultTimeoutInSeconds = 900;

    GeneralSettingsModel(QString endpointIpAddress, QString endpointPath, bool isDarkModeEnabled,
                         qint64 timeoutInSeconds, bool autoUrlSwitching = false, QString localWifiSsid = {},
                         QString localEndpoint = {}, QStringList externalEndpoints = {});

    QString endpointIpAddress;
    QString endpointPath;
    bool isDarkModeEnabled;
    qint64 timeoutInSeconds;

    bool autoUrlSwitching() const { return m_autoUrlSwitching; }
    const QString &localWifiSsid() const { return m_localWifiSsid; }
    const QString &localEndpoint() const { return m_localEndpoint; }
    const QStringList &externalEndpoints() const { return m_externalEndpoints; }

    GeneralSettingsModel copyWith(std::optional<bool> autoUrlSwitching = {},
                                  std::optional<QStringList> externalEndpoints = {},
                                  std::optional<QString> localEndpoint = {},
                                  std::optional<QString> localWifiSsid = {}) const;

    // The first four values only.
    Json toJson() const;

    // The server address, API path, dark mode flag and time-out from the box, each missing key taking its
    // default; the switching rules are those of a new model. A stored value of another type throws.
    static GeneralSettingsModel connectionFromBox(const Box &box);
    // All eight values. An unreadable "externalEndpoints" text gives an empty list. Any other stored value
    // of another type throws, or, when `problems` is given, is described there and read as its default.
    static GeneralSettingsModel fromBox(const Box &box, QStringList *problems = nullptr);
    // The eight values as box entries, in the order they are stored.
    QList<std::pair<QString, QVariant>> toBoxEntries() const;

    friend bool operator==(const GeneralSettingsModel &, const GeneralSettingsModel &) = default;

private:
    bool m_autoUrlSwitching;
    QString m_localWifiSsid;
    QString m_localEndpoint;
    QStringList m_externalEndpoints;
};
