/*
 * Turns readings from the built-in scanner and from the camera into the same record. The scanner
 * path unpacks JSON, Base64 and UTF-8 in that order and throws at the first layer that is
 * malformed. The camera path gets plain text and only settles the type name. Scanner content is
 * lower-cased, camera content keeps its case.
 */
#include "BarcodeReadings.h"

#include <QStringDecoder>

#include <stdexcept>

namespace BarcodeReadings {

QString formatDeviceBarcodeType(const QString &camName)
{
    if (camName == QLatin1String("upcA"))
        return QStringLiteral("UPC-A");
    if (camName == QLatin1String("ean13"))
        return QStringLiteral("EAN-13");
    return camName;
}

BarCodeScanResultModel fromScannerEvent(const QString &payload)
{
    const auto json = JsonUtil::tryParse(payload.toUtf8());
    if (!json || !json->is_object())
        throw std::runtime_error("barcode event is not a JSON object");
    const QString code = JsonUtil::readAsText(*json, "code");
    const QByteArray base64 = JsonUtil::readText(*json, "text").toLatin1();
    const auto bytes = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw std::runtime_error("barcode event text is not Base64");
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call. The error flag means something only after the decode below.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString content = utf8.decode(*bytes);
    if (utf8.hasError())
        throw std::runtime_error("barcode event text is not UTF-8");
    return {code, content.toLower()};
}

std::optional<BarCodeScanResultModel> fromCamera(const QString &camName, const QString &content)
{
    if (content.isEmpty())
        return std::nullopt;
    // The tag outranks the symbology the camera named: "BHGTN:42" read as "code128" is still
    // reported as "qr_code". The match is case-sensitive, and the record keeps the content
    // untrimmed.
    const bool ownTag = content.trimmed().contains(QLatin1String("BHGTN:"));
    return BarCodeScanResultModel{ownTag ? QStringLiteral("qr_code") : formatDeviceBarcodeType(camName),
                                  content};
}

} // namespace BarcodeReadings
