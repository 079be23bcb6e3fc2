#pragma once

#include <QString>

// Barcode pictures for printing and showing: SVG text of the data in a named symbology, drawn by zint (the
// barcode module, loaded on first use).
namespace BarcodeGenerator {

// The symbology is matched by name regardless of letter case ("code 128", "ean-13", "qr code", ...);
// an unknown name draws Aztec at 200 x 80. Data the symbology cannot encode gives "", as does a missing
// barcode module (warned once).
QString buildBarcode(const QString &symbology, const QString &data);

} // namespace BarcodeGenerator
