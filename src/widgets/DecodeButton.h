#pragma once

#include "core/barcode/BarcodeFlags.h"

#include <QPointer>
#include <QWidget>

class BuiltInScanner;
class QLabel;

// Press and hold to scan with the built-in scanner. Its look follows the native trigger's start and stop
// events ("Scanning" on orange while pressed), not the touch.
class DecodeButton : public QWidget {
    Q_OBJECT
public:
    explicit DecodeButton(QWidget *parent = nullptr);

    QString text() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyLook();

    QPointer<BuiltInScanner> m_scanner;
    Watch<BarcodeFlag> m_pressed;
    QLabel *m_label;
};
