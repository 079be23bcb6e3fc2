#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Reads the codes in one camera frame with ZXing. Safe to call on a worker thread (touches no object).
namespace BarcodeFrameDecoder {

struct Detection {
    // The camera scanner's name of the symbology ("ean13", "upcA", "code128", "qrCode", ...).
    QString format;
    QString text;
};

// Frames are read as grey images no larger than this on their longer side.
inline constexpr int maxSide = 1024;

QList<Detection> decode(const QImage &frame);

} // namespace BarcodeFrameDecoder
