/*
 * Connects the built-in scanner to a callback through an invisible widget. listen() turns on a
 * shared flag and subscribes, at construction and again on each didPush(); onEvent() then parses
 * each payload and passes it on while the flag is on. The destructor undoes the subscription, the
 * flag and the route registration.
 */
#include "ListenerBarcodeReader.h"

#include "core/barcode/BarcodeFlags.h"
#include "core/barcode/BarcodeReadings.h"
#include "core/barcode/BuiltInScanner.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "lib/zone/Zone.h"

ListenerBarcodeReader::ListenerBarcodeReader(OnScan onScan, QWidget *parent)
    : QWidget(parent), m_onScan(std::move(onScan)), m_run(&ProviderContainer::current()),
      m_scanner(&m_run->read(builtInScannerProvider))
{
    setObjectName(QStringLiteral("listenerBarcodeReader"));
    setFixedSize(0, 0);
    listen();
}

ListenerBarcodeReader::~ListenerBarcodeReader()
{
    QObject::disconnect(m_subscription);
    // The container may be gone before this widget; then there is no flag or observer left to
    // reset.
    if (!m_run)
        return;
    m_run->read(isBarCodeListenerEnabled).set(false);
    m_run->read(routeObserver).unsubscribe(this);
}

void ListenerBarcodeReader::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget can be shown many times, but it registers with the route observer only at the
    // first.
    if (m_placed || !m_run)
        return;
    m_placed = true;
    const Navigator *navigator = AppNavigator::navigatorKey();
    m_run->read(routeObserver).subscribe(this, navigator ? navigator->currentRouteName() : QString());
}

void ListenerBarcodeReader::didPush()
{
    listen();
}

void ListenerBarcodeReader::listen()
{
    m_run->read(isBarCodeListenerEnabled).set(true);
    // Dropping the old connection first keeps a repeated listen() from delivering each scan twice.
    // On the first call the handle is empty and this does nothing.
    QObject::disconnect(m_subscription);
    m_subscription = connect(m_scanner, &BuiltInScanner::barcodeEvent, this,
                             Zone::wrap([this](const QString &payload) { onEvent(payload); }));
}

void ListenerBarcodeReader::onEvent(const QString &payload)
{
    // The flag lives in the container, so other code can turn it off while this connection stays;
    // it is therefore read for each event.
    if (!m_run || !m_run->read(isBarCodeListenerEnabled).state())
        return;
    const BarCodeScanResultModel scan = BarcodeReadings::fromScannerEvent(payload);
    // Stored before the callback runs, so `m_onScan` already sees this scan in lastBarcode() and
    // lastType().
    m_lastBarcode = scan.barCode;
    m_lastType = scan.type;
    m_onScan(scan);
}

#include "moc_ListenerBarcodeReader.cpp"
