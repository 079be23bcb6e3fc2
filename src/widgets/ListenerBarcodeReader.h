#pragma once

#include "core/barcode/BarCodeScanResultModel.h"
#include "core/navigation/RouteObserver.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class BuiltInScanner;

// Hands each code of the built-in scanner to `onScan` (content lower-cased) while the listener flag is
// on. Shows nothing.
class ListenerBarcodeReader : public QWidget, public RouteAware {
    Q_OBJECT
public:
    using OnScan = std::function<void(const BarCodeScanResultModel &)>;

    explicit ListenerBarcodeReader(OnScan onScan, QWidget *parent = nullptr);
    ~ListenerBarcodeReader() override;

    const QString &lastBarcode() const { return m_lastBarcode; }
    const QString &lastType() const { return m_lastType; }

    void didPush() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Sets the listener flag and renews the event subscription (one subscription at a time).
    void listen();
    void onEvent(const QString &payload);

    OnScan m_onScan;
    QPointer<ProviderContainer> m_run;
    QPointer<BuiltInScanner> m_scanner;
    QMetaObject::Connection m_subscription;
    bool m_placed = false;
    QString m_lastBarcode;
    QString m_lastType;
};
