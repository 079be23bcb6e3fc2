#pragma once

#include "core/barcode/BarcodeModule.h"

#include <QObject>

// The barcode module's entry: ZXing reads (ZXingReader.cpp), zint draws (ZintDrawer.cpp).
class ZXingZintModule : public QObject, public BarcodeModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BarcodeModule_iid)
    Q_INTERFACES(BarcodeModule)
public:
    QList<BarcodeDetection> decode(const QImage &frame, int maxSide) override;
    QString buildBarcode(const QString &symbology, const QString &data, const QColor &ink) override;
};
