#pragma once

#include "core/utils/Json.h"

#include <QString>

// One code read by the built-in scanner or the camera, as the hosting screen receives it.
struct BarCodeScanResultModel {
    QString type;
    QString barCode;

    static BarCodeScanResultModel empty() { return {}; }
    Json toJson() const;

    bool operator==(const BarCodeScanResultModel &) const = default;
};
