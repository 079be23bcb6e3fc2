/*
 * Turns the device settings and the scan-in settings into JSON objects and back, and loads either
 * from the preferences. Both `read` methods share one coroutine template, which decides between
 * the caller's cached model, the empty model and the parsed text, and then hands over to the
 * model's own fromJson. Each fromJson first insists on an object and then reads key by key. The
 * key names in toJson and fromJson must stay equal, since stored text is the only link between two
 * runs.
 */
#include "DeviceSettingsModel.h"

#include "SharedPreferences.h"

namespace {

// `key` and `cached` are taken by value because a coroutine keeps its own copies across the
// suspension; `prefs` is only referenced and must outlive the task. Parse and shape errors reach
// the caller when it awaits the task.
template <typename Model>
QCoro::Task<Model> readDeviceSetting(SharedPreferences &prefs, QString key, Model cached)
{
    const std::optional<QString> text = co_await prefs.getStringAsync(key);
    if (!text)
        co_return cached;
    // Neither text would pass below: "" is not JSON, and "[]" is an array where fromJson requires
    // an object. The empty model goes through its own JSON, which holds each required key, so
    // fromJson accepts it.
    if (text->isEmpty() || *text == QLatin1String("[]"))
        co_return Model::fromJson(Model::empty().toJson());
    co_return Model::fromJson(JsonUtil::parse(*text));
}

} // namespace

QCoro::Task<DeviceSettingsModel> DeviceSettingsModel::read(SharedPreferences &prefs,
                                                           DeviceSettingsModel cached)
{
    return readDeviceSetting(prefs, QStringLiteral("PrefDeviceSettings"), std::move(cached));
}

QCoro::Task<DeviceSettingsScanInModel> DeviceSettingsScanInModel::read(SharedPreferences &prefs,
                                                                       DeviceSettingsScanInModel cached)
{
    return readDeviceSetting(prefs, QStringLiteral("PrefDeviceScanInSettings"), std::move(cached));
}

namespace {

QList<ScanInLocationList> readLocations(const Json &json, std::string_view key)
{
    QList<ScanInLocationList> list;
    for (const Json &item : JsonUtil::readList(json, key))
        list.append(ScanInLocationList::fromJson(item));
    return list;
}

Json writeLocations(const QList<ScanInLocationList> &list)
{
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    for (const auto &item : list)
        array.push_back(item.toJson());
    return array;
}

} // namespace

DeviceSettingsModel DeviceSettingsModel::fromJson(const Json &json)
{
    JsonUtil::requireObject(json, QStringLiteral("DeviceSettingsModel"));
    // The values fill the struct by position, so they must follow its field order; swapping the
    // two flags would still compile. The text {"defaultLocationID":3} gives 3, false, false.
    return {JsonUtil::readInt(json, "defaultLocationID", 1),
            JsonUtil::readBool(json, "fixedScanOutSource", false),
            JsonUtil::readBool(json, "fixedScanInDestination", false)};
}

Json DeviceSettingsModel::toJson() const
{
    return Json{{"defaultLocationID", defaultLocationID},
                {"fixedScanOutSource", fixedScanOutSource},
                {"fixedScanInDestination", fixedScanInDestination}};
}

ScanInLocationList ScanInLocationList::fromJson(const Json &json)
{
    JsonUtil::requireObject(json, QStringLiteral("ScanInLocationList"));
    // No fallbacks are passed here, unlike in DeviceSettingsModel, so an entry lacking a key fails
    // the whole read and is not filled in.
    return {JsonUtil::readInt(json, "inventoryID"), JsonUtil::readText(json, "name"),
            JsonUtil::readBool(json, "isEnabled"), JsonUtil::readBool(json, "isDefault")};
}

Json ScanInLocationList::toJson() const
{
    return Json{{"inventoryID", inventoryID},
                {"name", JsonUtil::toStd(name)},
                {"isEnabled", isEnabled},
                {"isDefault", isDefault}};
}

DeviceSettingsScanInModel DeviceSettingsScanInModel::fromJson(const Json &json)
{
    JsonUtil::requireObject(json, QStringLiteral("DeviceSettingsScanInModel"));
    // Filled by position as well: list, default ID and flag for "from", then the same three for
    // "to". The two halves have the same types, so the compiler would not notice an exchange.
    return {readLocations(json, "scaninFromlist"),        JsonUtil::readInt(json, "scaninFromDefaultID"),
            JsonUtil::readBool(json, "fixedScanInFrom"),  readLocations(json, "scaninTolist"),
            JsonUtil::readInt(json, "scaninToDefaultID"), JsonUtil::readBool(json, "fixedScanInTo")};
}

Json DeviceSettingsScanInModel::toJson() const
{
    return Json{{"scaninFromlist", writeLocations(scaninFromlist)},
                {"scaninFromDefaultID", scaninFromDefaultID},
                {"fixedScanInFrom", fixedScanInFrom},
                {"scaninTolist", writeLocations(scaninTolist)},
                {"scaninToDefaultID", scaninToDefaultID},
                {"fixedScanInTo", fixedScanInTo}};
}
