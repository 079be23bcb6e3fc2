#pragma once

#include "core/barcode/BarCodeScanResultModel.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/State/CarcassScannerNotifier.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class BarcodeFlag;
class DraggableSheet;
class QToolButton;

// Reads a beef or bison serial from its barcode, with the camera or the handheld's built-in scanner, and
// looks it up in the cooler register. Pushed for a result: "Select" pops the page with that ZURivuzeModel.
// The camera reports one code, then waits until the user continues, selects or drags the sheet down.
class CarcassBarcodeScannerPage : public QWidget {
    Q_OBJECT
public:
    explicit CarcassBarcodeScannerPage(const Pages::CarcassBarcodeScannerPage &page,
                                       QWidget *parent = nullptr);

    bool usesHardware() const { return _useHardware; }
    void _onScanned(const BarCodeScanResultModel &result);

private:
    void showReader();
    void _onSheetSizeChanged(double size);

    Pages::CarcassBarcodeScannerPage m_page;
    Watch<CarcassScannerNotifier> m_state;
    bool _useHardware;
    BarcodeFlag *m_cameraEnabled;
    QWidget *m_body;
    QPointer<QWidget> m_reader;
    QToolButton *m_toggle = nullptr;
    DraggableSheet *m_sheet;
    std::optional<double> m_lastSheetSize;
};
