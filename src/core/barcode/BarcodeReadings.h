#pragma once

#include "BarCodeScanResultModel.h"

#include <QString>

#include <optional>

// How a code read by either path becomes the record a screen receives.
namespace BarcodeReadings {

// The built-in scanner's name for a camera symbology name ("ean13" -> "EAN-13"); exact, case-sensitive;
// other names unchanged.
QString formatDeviceBarcodeType(const QString &camName);

// A built-in scanner event {"code", "text": Base64 of UTF-8}: the content lower-cased. Throws
// std::runtime_error when the text is not such an object.
BarCodeScanResultModel fromScannerEvent(const QString &payload);

// The first code of a camera detection; none when it has no content. The system's own tags (content
// holding "BHGTN:") are "qr_code".
std::optional<BarCodeScanResultModel> fromCamera(const QString &camName, const QString &content);

} // namespace BarcodeReadings
