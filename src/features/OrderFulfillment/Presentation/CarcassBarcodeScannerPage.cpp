/*
 * Shows a barcode reader with a results sheet over it. A scan starts the register lookup, switches
 * the camera flag off and raises the sheet; continuing, selecting or lowering the sheet switches
 * the flag on again. The flag belongs to the page and is shared by each camera reader it creates,
 * while the reader itself is replaced whenever the user toggles between camera and hardware.
 * Selecting a record pops the page with it as the result.
 */
#include "CarcassBarcodeScannerPage.h"

#include "CarcassScanResultsSheet.h"
#include "core/barcode/BarcodeFlags.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/DecodeButton.h"
#include "widgets/DraggableSheet.h"
#include "widgets/ListenerBarcodeReader.h"
#include "widgets/MobileCamScanner.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double barcodeSheetLowest = 0.15;
constexpr double barcodeSheetRaised = 0.45;
// Dragged down this far, the sheet gives the camera back.
constexpr double barcodeSheetResumes = 0.16;

const CarcassLookupTimings &barcodeTimings()
{
    return ProviderContainer::current().read(carcassLookupTimingsProvider);
}

} // namespace

CarcassBarcodeScannerPage::CarcassBarcodeScannerPage(const Pages::CarcassBarcodeScannerPage &page,
                                                     QWidget *parent)
    : QWidget(parent), m_page(page), _useHardware(page.builtInScanner), m_cameraEnabled(new BarcodeFlag(true))
{
    setObjectName(QStringLiteral("carcassBarcodeScannerPage"));
    // Owned by the page, not by a reader, so its setting survives the replacement of the reader.
    m_cameraEnabled->setParent(this);
    m_state = ProviderContainer::current().watch(carcassScannerProvider, this);
    QList<QWidget *> actions;
    // Without a built-in scanner there is no toggle: `_useHardware` stays false and `m_toggle`
    // stays null, which showReader checks for.
    if (m_page.builtInScanner) {
        m_toggle = new QToolButton(this);
        m_toggle->setObjectName(QStringLiteral("carcassScannerToggle"));
        m_toggle->setAutoRaise(true);
        connect(m_toggle, &QToolButton::clicked, this, [this] {
            _useHardware = !_useHardware;
            showReader();
        });
        actions << m_toggle;
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QStringLiteral("Plant Orders"), QStringLiteral("Scan Serial Number"),
                                        nullptr, actions, nullptr, this));
    m_body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 1);

    m_sheet = new DraggableSheet(m_body, {.min = barcodeSheetLowest,
                                          .start = barcodeSheetLowest,
                                          .max = 0.92,
                                          .snaps = {barcodeSheetRaised, 0.92}});
    m_sheet->setObjectName(QStringLiteral("carcassBarcodeSheet"));
    bodyColumn->addWidget(m_sheet->roomBelow());
    auto *sheetColumn = new QVBoxLayout(m_sheet);
    sheetColumn->setContentsMargins(0, 0, 0, 0);
    // The callbacks below hold this guarded pointer, which turns null once the page is destroyed,
    // so a late call does nothing.
    QPointer<CarcassBarcodeScannerPage> self(this);
    auto *results = new CarcassScanResultsSheet(
        {.headerLabel = QStringLiteral("Continue Scanning"),
         .latestNoteAllowed = true,
         .onSelect =
             [self](const ZURivuzeModel &record) {
                 if (!self)
                     return;
                 self->m_cameraEnabled->set(true);
                 Navigator *navigator = AppNavigator::navigatorKey();
                 // Pops only while this page is on top; otherwise the record would be handed over
                 // as the result of some other page.
                 if (navigator && navigator->currentPage() == self)
                     navigator->pop(QVariant::fromValue(record));
             },
         .onHeaderAction =
             [self] {
                 if (!self)
                     return;
                 self->m_cameraEnabled->set(true);
                 self->m_sheet->animateTo(barcodeSheetLowest, barcodeTimings().sheetCollapse);
             }},
        m_sheet);
    m_sheet->addDragHandle(results->dragArea());
    sheetColumn->addWidget(results);
    connect(m_sheet, &DraggableSheet::sizeChanged, this, [this](double size) { _onSheetSizeChanged(size); });
    // Comes last because it needs the body's layout, the sheet and the camera flag to exist
    // already.
    showReader();
}

void CarcassBarcodeScannerPage::showReader()
{
    // The old reader goes before the new one is built, so two never report scans side by side. On
    // the first call the pointer is null and nothing is deleted.
    delete m_reader;
    if (_useHardware) {
        auto *scroll = new QScrollArea(m_body);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->addSpacing(10);
        column->addWidget(new DecodeButton(content));
        column->addWidget(new ListenerBarcodeReader(
            Zone::wrap([this](const BarCodeScanResultModel &scan) { _onScanned(scan); }), content));
        column->addStretch();
        scroll->setWidget(content);
        m_reader = scroll;
    } else {
        m_reader =
            new MobileCamScanner(Zone::wrap([this](const BarCodeScanResultModel &scan) { _onScanned(scan); }),
                                 m_cameraEnabled, m_body);
    }
    // Above the room kept for the lowered sheet.
    static_cast<QVBoxLayout *>(m_body->layout())->insertWidget(0, m_reader);
    // A newly created child is stacked above its older siblings, so without this the reader would
    // cover the sheet.
    m_sheet->raise();
    if (m_toggle) {
        // Tooltip and icon show what a press switches to, not the reader in use.
        m_toggle->setToolTip(_useHardware ? QStringLiteral("Switch to camera")
                                          : QStringLiteral("Switch to hardware scanner"));
        BrandLook::setIcon(m_toggle,
                           _useHardware ? QStringLiteral("photo_camera") : QStringLiteral("qr_code_scanner"),
                           [](const AppTheme &theme) { return theme.subPageBarForeground; });
    }
}

void CarcassBarcodeScannerPage::_onScanned(const BarCodeScanResultModel &result)
{
    // The lookup is started but not awaited, so the sheet rises while it is still running.
    Zone::spawn(m_state->lookup(result.barCode, m_page.animalCategory));
    m_cameraEnabled->set(false);
    m_sheet->animateTo(barcodeSheetRaised, barcodeTimings().sheetRaise);
}

void CarcassBarcodeScannerPage::_onSheetSizeChanged(double size)
{
    // Direction matters because the raise after a scan also starts near the bottom. Growing from
    // 0.15 to 0.155 must leave the camera off, while a drag from 0.17 down to 0.155 turns it on.
    // The first size reported counts as shrinking.
    const bool shrinking = !m_lastSheetSize || size <= *m_lastSheetSize;
    m_lastSheetSize = size;
    if (shrinking && size <= barcodeSheetResumes && !m_cameraEnabled->state())
        m_cameraEnabled->set(true);
}

#include "moc_CarcassBarcodeScannerPage.cpp"
