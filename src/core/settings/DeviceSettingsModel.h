#pragma once

class SharedPreferences;

#include "core/utils/Json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// Settings of a handheld device, kept as JSON text under the preference "PrefDeviceSettings".
struct DeviceSettingsModel {
    qint64 defaultLocationID = 1;
    bool fixedScanOutSource = false;
    bool fixedScanInDestination = false;

    static DeviceSettingsModel empty() { return {}; }
    // What a run holds until start-up has read the stored settings.
    static DeviceSettingsModel defaults() { return {4, false, false}; }
    // The preference "PrefDeviceSettings": absent gives `cached`, "" or "[]" the empty model; any other
    // text must be a JSON object of the model's shape, else this throws.
    static QCoro::Task<DeviceSettingsModel> read(SharedPreferences &prefs, DeviceSettingsModel cached);
    // Missing or null keys take 1, false, false; a value of another type throws JsonReadError.
    static DeviceSettingsModel fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const DeviceSettingsModel &, const DeviceSettingsModel &) = default;
};

// One location of a scan-in list; every key is required.
struct ScanInLocationList {
    qint64 inventoryID = 0;
    QString name;
    bool isEnabled = false;
    bool isDefault = false;

    static ScanInLocationList fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const ScanInLocationList &, const ScanInLocationList &) = default;
};

// Scan-in settings, kept as JSON text under the preference "PrefDeviceScanInSettings"; every key is
// required.
struct DeviceSettingsScanInModel {
    QList<ScanInLocationList> scaninFromlist;
    qint64 scaninFromDefaultID = 0;
    bool fixedScanInFrom = false;
    QList<ScanInLocationList> scaninTolist;
    qint64 scaninToDefaultID = 0;
    bool fixedScanInTo = false;

    static DeviceSettingsScanInModel empty() { return {}; }
    // The preference "PrefDeviceScanInSettings", read as DeviceSettingsModel::read reads its own.
    static QCoro::Task<DeviceSettingsScanInModel> read(SharedPreferences &prefs,
                                                       DeviceSettingsScanInModel cached);
    static DeviceSettingsScanInModel fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const DeviceSettingsScanInModel &, const DeviceSettingsScanInModel &) = default;
};
