#pragma once

#include "BarcodeModule.h"

#include <QImage>
#include <QList>

// Reads the codes in one camera frame with ZXing (the barcode module, loaded on the first frame). Safe to
// call on a worker thread (touches no object).
namespace BarcodeFrameDecoder {

using Detection = BarcodeDetection;

// Frames are read as grey images no larger than this on their longer side.
inline constexpr int maxSide = 1024;

// Nothing when the barcode module cannot be loaded (warned once).
QList<Detection> decode(const QImage &frame);

} // namespace BarcodeFrameDecoder
