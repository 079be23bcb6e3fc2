#pragma once

#include "core/utils/Json.h"

#include <QList>
#include <QString>

// Settings of a handheld device, kept as JSON text under the preference "PrefDeviceSettings".
struct DeviceSettingsModel {
    qint64 defaultLocationID = 1;
    bool fixedScanOutSource = false;
    bool fixedScanInDestination = false;

    static DeviceSettingsModel empty() { return {}; }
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
    static DeviceSettingsScanInModel fromJson(const Json &json);
    Json toJson() const;

    friend bool operator==(const DeviceSettingsScanInModel &, const DeviceSettingsScanInModel &) = default;
};
