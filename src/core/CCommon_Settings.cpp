/*
 * Reads the general settings from their box and the two device settings from the preferences, and
 * supplies values for when nothing usable is stored. The device settings have a process-wide cache
 * each, which is used only if the preference is absent. Reading a stored preference does not write
 * it back to the cache.
 */
#include "CCommon.h"

#include "core/settings/DeviceSettingsModel.h"
#include "core/settings/GeneralSettingsModel.h"
#include "core/settings/SharedPreferences.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxStore.h"

#include <limits>

namespace {

constexpr int fallbackIdleTimeout = 300;

template <typename Model>
QCoro::Task<Model> readDeviceSetting(SharedPreferences &prefs, QString key, Model cached)
{
    const std::optional<QString> text = co_await prefs.getStringAsync(key);
    if (!text)
        co_return cached;
    // A stored but blank setting differs from a missing one: "" or "[]" gives the model's empty
    // value, while no entry at all gives the cached one.
    if (text->isEmpty() || *text == QLatin1String("[]"))
        co_return Model::fromJson(Model::empty().toJson());
    co_return Model::fromJson(JsonUtil::parse(*text));
}

} // namespace

GeneralSettingsModel CCommon::getGeneralSettings()
{
    return GeneralSettingsModel::connectionFromBox(BoxStore::current().box(AppBoxes::generalSettings));
}

GeneralSettingsModel CCommon::getGeneralSettingsDefaults()
{
    return {QString(), GeneralSettingsModel::defaultEndpointPath, false,
            GeneralSettingsModel::defaultTimeoutInSeconds};
}

int CCommon::devicetimeOut()
{
    try {
        const qint64 seconds = getGeneralSettings().timeoutInSeconds;
        // Zero and negative timeouts fall back to 300 seconds.
        if (seconds < 1)
            return fallbackIdleTimeout;
        // Capped before the cast, which would otherwise change the value: 3000000000 becomes
        // 2147483647, the largest 32-bit int.
        return static_cast<int>(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
    } catch (...) {
        // Settings that cannot be read count as unset, so callers get a usable timeout and no
        // exception.
        return fallbackIdleTimeout;
    }
}

QCoro::Task<DeviceSettingsModel> CCommon::getDeviceSettings(SharedPreferences &prefs)
{
    // The cache is copied into the task at this call, so later changes to it do not affect a read
    // under way. The preferences are held by reference and must outlive the task.
    return readDeviceSetting(prefs, QStringLiteral("PrefDeviceSettings"), deviceSettingsCache());
}

QCoro::Task<DeviceSettingsScanInModel> CCommon::getDeviceScainInSettings(SharedPreferences &prefs)
{
    return readDeviceSetting(prefs, QStringLiteral("PrefDeviceScanInSettings"), deviceScainInSettingsCache());
}

DeviceSettingsModel CCommon::deviceSettingsDefaults()
{
    return {4, false, false};
}

DeviceSettingsScanInModel CCommon::deviceScanInSettingsDefaults()
{
    return DeviceSettingsScanInModel::empty();
}

// Gives a mutable reference: what a caller assigns here is what later reads return while no
// preference is stored.
DeviceSettingsModel &CCommon::deviceSettingsCache()
{
    static DeviceSettingsModel cache = deviceSettingsDefaults();
    return cache;
}

DeviceSettingsScanInModel &CCommon::deviceScainInSettingsCache()
{
    static DeviceSettingsScanInModel cache = deviceScanInSettingsDefaults();
    return cache;
}
