/*
 * Holds the connection settings as watched state and mirrors each change into the settings box.
 * Every mutating method builds a full model from the current state and passes it to
 * publishAndPersist, which publishes first and stores afterwards. The static readers bypass that
 * state and read the current box store directly, so they work without an instance. For requests,
 * the gateway URL comes either from the fixed server address or, with automatic switching on, from
 * the Wi-Fi name and the endpoint lists.
 */
#include "GeneralSettings.h"

#include "core/CCNotifiers.h"
#include "core/deviceinfo/NetworkInfo.h"
#include "core/logging/AppLogger.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/zone/Zone.h"

#include <limits>

// The first use builds the notifier from the box, so the current store must have its settings box
// open by then. KeepAlive keeps the state when nobody watches it.
const Provider<GeneralSettings> generalSettingsProvider{
    "generalSettings",
    [](ProviderContainer &) {
        return std::make_unique<GeneralSettings>(BoxStore::current(), &NetworkInfo::currentWifiName);
    },
    ProviderLifetime::KeepAlive};

namespace {

// A value of a foreign type must not keep the settings pages from opening: it is logged, read as its
// default, and the next store replaces it.
GeneralSettingsModel settingsFromBox(const Box &box)
{
    QStringList problems;
    GeneralSettingsModel model = GeneralSettingsModel::fromBox(box, &problems);
    if (!problems.isEmpty())
        Zone::report(
            std::make_exception_ptr(std::runtime_error(problems.join(QLatin1Char(' ')).toStdString())));
    return model;
}

} // namespace

GeneralSettings::GeneralSettings(BoxStore &store, WifiNameSource wifiName)
    : StateNotifier(settingsFromBox(store.box(AppBoxes::generalSettings))), m_store(&store),
      m_wifiName(std::move(wifiName))
{
}

void GeneralSettings::publishAndPersist(GeneralSettingsModel model)
{
    // Watchers get the new values before the store is issued, so they keep them even if storing
    // fails. `model` is moved from here, which is why the entries below are taken from state().
    setState(std::move(model));
    QList<std::pair<BoxKey, QVariant>> entries;
    for (const auto &[key, value] : state().toBoxEntries())
        entries.append({key, value});
    // One batch: the eight settings reach the file together or not at all. A failure is logged.
    Zone::guard([&] {
        // The QPointer turns null once the store is destroyed. Throwing inside the guard sends
        // this failure the same way as one from the box.
        if (!m_store)
            throw BoxError(BoxError::Kind::Other,
                           QStringLiteral("The box store is gone; settings not stored."));
        // The write is started but not awaited, so callers return before it has finished.
        Zone::spawn(m_store->box(AppBoxes::generalSettings).putAll(std::move(entries)));
    });
}

GeneralSettingsModel GeneralSettings::storedConnection()
{
    return GeneralSettingsModel::connectionFromBox(BoxStore::current().box(AppBoxes::generalSettings));
}

GeneralSettingsModel GeneralSettings::connectionDefaults()
{
    return {QString(), GeneralSettingsModel::defaultEndpointPath, false,
            GeneralSettingsModel::defaultTimeoutInSeconds};
}

// A missing key does not lead to 300: storedConnection already fills in the model's default of
// 900. A stored 0 gives 300, and 3000000000 is capped at 2147483647 so that it fits an int.
int GeneralSettings::storedIdleTimeout()
{
    constexpr int fallback = 300;
    try {
        const qint64 seconds = storedConnection().timeoutInSeconds;
        if (seconds < 1)
            return fallback;
        return int(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
    } catch (...) {
        return fallback;
    }
}

QString GeneralSettings::apiUrl(const QString &path)
{
    const GeneralSettingsModel settings = storedConnection();
    return QStringLiteral("https://") + settings.endpointIpAddress + settings.endpointPath + path;
}

void GeneralSettings::tellIfRestored()
{
    Box &box = BoxStore::current().box(AppBoxes::generalSettings);
    bool cut = false;
    // The call stands left of ||, so it runs for every key even after one has been found cut; the
    // other way round, short-circuiting would leave later marks untaken.
    for (const QString &key : GeneralSettingsKeys::all)
        cut = box.takeCutChange(key) || cut;
    if (!cut)
        return;
    AppLogger::error(
        QStringLiteral("Settings"),
        QStringLiteral("The latest change of a stored setting was lost to a damaged or unreadable "
                       "box file; the settings in use are an earlier state."));
    CCNotifiers().showErrorMessage(restoredText);
}

void GeneralSettings::updateSettings(const GeneralSettingsModel &model)
{
    publishAndPersist(model);
}

void GeneralSettings::updateEndpoint(const QString &address, const QString &path)
{
    GeneralSettingsModel model = state();
    model.endpointIpAddress = address;
    model.endpointPath = path;
    publishAndPersist(std::move(model));
}

void GeneralSettings::addExternalEndpoint(const QString &endpoint)
{
    QStringList list = state().externalEndpoints();
    list.append(endpoint);
    publishAndPersist(state().copyWith({}, list));
}

// An index outside the list returns early, with nothing published or stored.
void GeneralSettings::removeExternalEndpoint(int index)
{
    QStringList list = state().externalEndpoints();
    if (index < 0 || index >= list.size())
        return;
    list.removeAt(index);
    publishAndPersist(state().copyWith({}, list));
}

void GeneralSettings::reorderExternalEndpoints(int oldIndex, int newIndex)
{
    QStringList list = state().externalEndpoints();
    if (oldIndex < 0 || oldIndex >= list.size())
        return;
    const QString moved = list.takeAt(oldIndex);
    // Taking the entry out shifts those after it down by one. Moving A in [A, B, C] from 0 to 2
    // leaves [B, C] and inserts at 1, giving [B, A, C]; moving C from 2 to 0 needs no correction.
    // The clamp below sends a target past the end to the last place.
    const int target = oldIndex < newIndex ? newIndex - 1 : newIndex;
    list.insert(std::clamp<qsizetype>(target, 0, list.size()), moved);
    publishAndPersist(state().copyWith({}, list));
}

void GeneralSettings::updateLocalWifiSsid(const QString &ssid)
{
    // copyWith takes its arguments by position, and {} means keep. An empty `ssid` is a real value
    // and clears the stored name, after which the local endpoint is never chosen.
    publishAndPersist(state().copyWith({}, {}, {}, ssid));
}

void GeneralSettings::updateLocalEndpoint(const QString &endpoint)
{
    publishAndPersist(state().copyWith({}, {}, endpoint));
}

void GeneralSettings::toggleAutoUrlSwitching()
{
    publishAndPersist(state().copyWith(!state().autoUrlSwitching()));
}

// Works on copies taken before the first suspension, so it never touches the notifier afterwards.
QCoro::Task<QString> GeneralSettings::resolveBaseUrl() const
{
    const GeneralSettingsModel settings = state();
    const WifiNameSource wifiName = m_wifiName;
    // With switching off, the Wi-Fi name is not even asked for.
    if (!settings.autoUrlSwitching())
        co_return settings.endpointIpAddress;
    try {
        // Some platforms, Android among them, report the network name in double quotes, which
        // would defeat the comparison with the stored name.
        const QString ssid = (co_await wifiName()).value_or(QString()).remove(QLatin1Char('"'));
        if (!ssid.isEmpty() && ssid == settings.localWifiSsid() && !settings.localEndpoint().isEmpty())
            co_return settings.localEndpoint();
    } catch (...) {
        // No Wi-Fi answer: fall through to the other addresses.
    }
    // Only the first entry is used, with no attempt to reach it, so the order of the list decides.
    if (!settings.externalEndpoints().isEmpty())
        co_return settings.externalEndpoints().first();
    co_return settings.endpointIpAddress;
}

QCoro::Task<QString> GeneralSettings::getDAServiceURL() const
{
    // Read before the suspension, since the notifier may be gone when the coroutine resumes.
    const QString apiPath = state().endpointPath;
    QString base = co_await resolveBaseUrl();
    if (base.startsWith(QLatin1String("http://")) || base.startsWith(QLatin1String("https://"))) {
        if (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        co_return base + QStringLiteral("/DAService/PostData");
    }
    co_return QStringLiteral("https://") + base + apiPath + QStringLiteral("/DAService/PostData");
}
