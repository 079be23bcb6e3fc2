#include "ZXingZintModule.h"

// The UTF-8 text() of ZXing 1.4 (its UTF-16 one is on its way out); undefined again so that it stops here.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#undef ZX_USE_UTF8

namespace {

QString cameraName(ZXing::BarcodeFormat format)
{
    using F = ZXing::BarcodeFormat;
    switch (format) {
    case F::Aztec:
        return QStringLiteral("aztec");
    case F::Codabar:
        return QStringLiteral("codebar");
    case F::Code39:
        return QStringLiteral("code39");
    case F::Code93:
        return QStringLiteral("code93");
    case F::Code128:
        return QStringLiteral("code128");
    case F::DataMatrix:
        return QStringLiteral("dataMatrix");
    case F::EAN8:
        return QStringLiteral("ean8");
    case F::EAN13:
        return QStringLiteral("ean13");
    case F::ITF:
        return QStringLiteral("itf");
    case F::PDF417:
        return QStringLiteral("pdf417");
    case F::QRCode:
    case F::MicroQRCode:
        return QStringLiteral("qrCode");
    case F::UPCA:
        return QStringLiteral("upcA");
    case F::UPCE:
        return QStringLiteral("upcE");
    default:
        return QStringLiteral("unknown");
    }
}

} // namespace

QList<BarcodeDetection> ZXingZintModule::decode(const QImage &frame, int maxSide)
{
    QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    if (grey.width() > maxSide || grey.height() > maxSide)
        grey = grey.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::FastTransformation);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    // One code per frame is all a reader takes; ZXing 1.4 asserts when it merges the results of several
    // scales, and the frame is already small.
    hints.setTryHarder(true).setTryRotate(true).setTryDownscale(false).setMaxNumberOfSymbols(1);
    QList<BarcodeDetection> detections;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints))
        detections.append({cameraName(result.format()), QString::fromStdString(result.text())});
    return detections;
}
