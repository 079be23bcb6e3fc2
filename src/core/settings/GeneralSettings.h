#pragma once

#include "GeneralSettingsModel.h"

#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class BoxStore;

// The connection settings as watched state, built from the box "PrefGeneralSettings". Every operation but
// getDAServiceURL publishes a new model and issues the store of all eight settings; reads of the box see
// the new values at once.
class GeneralSettings : public StateNotifier<GeneralSettingsModel> {
public:
    using WifiNameSource = std::function<QCoro::Task<std::optional<QString>>()>;

    // A stored value of another type than its setting's is reported (Zone) and read as its default.
    // Reads and writes the settings box of `store`, which must be open.
    GeneralSettings(BoxStore &store, WifiNameSource wifiName);

    // What is stored now, read from the box at each call: the server address, API path, dark mode flag and
    // time-out (missing keys take the defaults), the switching rules of a new model. Throws when the box is
    // not open or a value has another type.
    static GeneralSettingsModel storedConnection();
    static GeneralSettingsModel connectionDefaults();
    // The stored idle time-out in seconds; 300 when it is below 1 or cannot be read.
    static int storedIdleTimeout();
    // "https://" + stored server address + stored API path + `path`, joined as is. Throws as
    // storedConnection does.
    static QString apiUrl(const QString &path);
    // When the opening of the settings box cut off a setting's latest change (a damaged end of its file,
    // or one this build cannot read), the settings in use are an earlier state, the server address
    // perhaps an old one: tells the user so, once a run.
    static void tellIfRestored();
    static inline const QString restoredText =
        QStringLiteral("The stored settings were restored from an earlier state. Check the server address.");

    void updateSettings(const GeneralSettingsModel &model);
    // Stores the server address and API path with the other settings as they are.
    void updateEndpoint(const QString &address, const QString &path);
    void addExternalEndpoint(const QString &endpoint);
    void removeExternalEndpoint(int index);
    // Moves the entry to `newIndex` counted before it is taken out (so one less when moving down).
    void reorderExternalEndpoints(int oldIndex, int newIndex);
    void updateLocalWifiSsid(const QString &ssid);
    void updateLocalEndpoint(const QString &endpoint);
    void toggleAutoUrlSwitching();

    // The gateway URL of the server base chosen by the switching rules. Changes nothing.
    QCoro::Task<QString> getDAServiceURL() const;

private:
    QCoro::Task<QString> resolveBaseUrl() const;
    void publishAndPersist(GeneralSettingsModel model);

    QPointer<BoxStore> m_store;
    WifiNameSource m_wifiName;
};

extern const Provider<GeneralSettings> generalSettingsProvider;
