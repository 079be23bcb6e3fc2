#pragma once

#include "lib/hubclient/HubConnection.h"
#include "lib/state/ProviderContainer.h"

#include <QString>

#include <chrono>
#include <functional>

// How this run reaches the user hub. The host comes from the deployment settings, read when a hub
// component is made; tests point it at the stand-in and shorten the waits.
class UserHubSettings : public ProviderState {
    Q_OBJECT
public:
    static inline const QString HubPath = QStringLiteral("/BHGWS/hubs/chat");

    UserHubSettings();

    // "" when no hub is configured.
    std::function<QString()> hubHost;
    std::chrono::milliseconds startDelay{500}; // after the component appears
    HubConnection::Options connection;
};

extern const Provider<UserHubSettings> userHubSettingsProvider;
