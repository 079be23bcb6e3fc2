/*
 * Provides the hub settings shared by the run.
 */
#include "UserHubSettings.h"

#include "core/settings/DeploymentSettings.h"

// Stores the function, not its result, so the host is looked up when called.
UserHubSettings::UserHubSettings() : hubHost(&DeploymentSettings::hubHost) {}

const Provider<UserHubSettings> userHubSettingsProvider{
    "userHubSettings", [](ProviderContainer &) { return std::make_unique<UserHubSettings>(); },
    ProviderLifetime::KeepAlive};

#include "moc_UserHubSettings.cpp"
