#pragma once

#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/State/CarcassScannerNotifier.h"

#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <optional>

class AppBarSubPage;
class CameraFrameSource;
class DraggableSheet;
class QLabel;
class QPushButton;
class QStackedLayout;
class QStackedWidget;

// Reads a carcass tag with the camera: the user holds the tag in the marked window and presses scan; the
// next frame is read once, the serial (beef and bison) or the carcass number is taken off the lines inside
// the window and looked up. A shell page, and pushed for a result: "Select" pops it with that
// ZURivuzeModel.
class TagScannerPage : public QWidget {
    Q_OBJECT
public:
    explicit TagScannerPage(const Pages::TagScannerPage &page, QWidget *parent = nullptr);
    ~TagScannerPage() override;

    void _requestScan();
    // Looks up the id read off a tag and raises the results sheet over the camera.
    void lookUp(const QString &id);
    bool isScanning() const { return m_scanning; }
    bool resultsShown() const { return m_resultsShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _startCamera();
    void _onFrame(const QImage &frame);
    QCoro::Task<> _runOcr(QImage frame);
    void showResults(bool shown);
    void _onSheetSizeChanged(double size);
    void showButton();

    Pages::TagScannerPage m_page;
    bool m_beefBison;
    Watch<CarcassScannerNotifier> m_state;
    std::unique_ptr<CameraFrameSource> m_camera;
    bool m_busy = false;
    bool m_scanRequested = false;
    bool m_scanning = false;
    bool m_resultsShown = false;
    QSizeF m_panelSize;
    std::optional<double> m_lastSheetSize;
    AppBarSubPage *m_bar;
    QStackedLayout *m_views;
    QWidget *m_waiting;
    QWidget *m_scanner;
    QWidget *m_noCamera;
    QWidget *m_panel;
    QWidget *m_overlay = nullptr;
    QWidget *m_body;
    QPushButton *m_scanButton;
    DraggableSheet *m_sheet;
    QStackedWidget *m_sheetContent;
    QPointer<QWidget> m_results;
};
