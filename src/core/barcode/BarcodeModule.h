#pragma once

// ZXing and zint are a module of their own (libtarnel_barcode.so), loaded on the first reading or drawing:
// they cost milliseconds at every start, while codes are read only once a camera is open. This header is
// all the client and the module share; it holds no code of either.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QtPlugin>

struct BarcodeDetection {
    // The camera scanner's name of the symbology ("ean13", "upcA", "code128", "qrCode", ...).
    QString format;
    QString text;
};

// Both run on the calling thread and touch no object.
class BarcodeModule {
public:
    virtual ~BarcodeModule() = default;
    // The codes in a picture no larger than `maxSide` on its longer side, read as grey.
    virtual QList<BarcodeDetection> decode(const QImage &frame, int maxSide) = 0;
    // SVG text of the data in the named symbology, drawn in `ink`; "" for data it cannot encode.
    virtual QString buildBarcode(const QString &symbology, const QString &data, const QColor &ink) = 0;
};

#define BarcodeModule_iid "tarnel.BarcodeModule/1"
Q_DECLARE_INTERFACE(BarcodeModule, BarcodeModule_iid)
