#pragma once

#include "core/barcode/BarCodeScanResultModel.h"
#include "core/barcode/BarcodeFrameDecoder.h"
#include "core/barcode/CameraBarcodeReader.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class BarcodeFlag;
class CameraFrameSource;
struct CameraError;
class QLabel;
class QStackedLayout;
class QToolButton;

// Reads codes with the device camera: one report per enabling. After a report it stays off until the
// hosting page turns its `scanEnabled` value to true again.
class MobileCamScanner : public QWidget {
    Q_OBJECT
public:
    using OnScan = std::function<void(const BarCodeScanResultModel &)>;

    MobileCamScanner(OnScan onScan, BarcodeFlag *scanEnabled, QWidget *parent = nullptr,
                     std::chrono::milliseconds decodeInterval = CameraBarcodeReader::defaultInterval);
    ~MobileCamScanner() override;

    bool isScanning() const { return m_scanning; }

private:
    void onDetected(const QList<BarcodeFrameDecoder::Detection> &codes);
    void showError(const CameraError &error);

    OnScan m_onScan;
    QPointer<BarcodeFlag> m_scanEnabled;
    std::unique_ptr<CameraFrameSource> m_source;
    bool m_scanning = true;
    bool m_torchOn = false;
    QStackedLayout *m_view;
    QLabel *m_error;
    QToolButton *m_torch;
};
