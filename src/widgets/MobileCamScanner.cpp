/*
 * Shows a live camera preview and passes a decoded code to the page's callback. Frames go from the
 * camera source to the preview and to a barcode reader, whose detections reach onDetected. The
 * m_scanning flag gates them: it starts true, drops at the first detection and rises again when
 * the page's BarcodeFlag changes to true. A camera failure swaps the preview for an error text in
 * the same stacked layout.
 */
#include "MobileCamScanner.h"

#include "BrandLook.h"
#include "CameraPreview.h"
#include "core/barcode/BarcodeFlags.h"
#include "core/barcode/BarcodeReadings.h"
#include "core/camera/CameraService.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *iconButton(const char *name, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::onSurface));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    return button;
}

} // namespace

MobileCamScanner::MobileCamScanner(OnScan onScan, BarcodeFlag *scanEnabled, QWidget *parent,
                                   std::chrono::milliseconds decodeInterval)
    : QWidget(parent), m_onScan(std::move(onScan)), m_scanEnabled(scanEnabled),
      m_source(ProviderContainer::current().read(cameraServiceProvider).open({}, false)),
      m_view(new QStackedLayout), m_error(new QLabel)
{
    setObjectName(QStringLiteral("mobileCamScanner"));
    // At most 0.65 of the screen, and less where its page has less room: its buttons always show.
    if (const QScreen *shown = screen())
        setMaximumHeight(qRound(shown->availableGeometry().height() * 0.65));

    auto *title = BrandLook::label(QStringLiteral("Scan Barcode"), BrandLook::textFont(18, QFont::Bold),
                                   &AppColorScheme::onSurface, this);
    title->setObjectName(QStringLiteral("scanBarcodeTitle"));
    m_error->setObjectName(QStringLiteral("cameraError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    // The preview is added first, so the stack shows it until showError picks the label.
    m_view->addWidget(new CameraPreview(m_source.get(), this));
    m_view->addWidget(m_error);

    auto *switchCamera = iconButton("switchCameraButton", QStringLiteral("cameraswitch"), this);
    m_torch = iconButton("torchButton", QStringLiteral("flash_off"), this);
    // Whether there is a torch is asked once the camera reports ready, so the button stays hidden
    // until then.
    m_torch->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(switchCamera);
    buttons->addStretch();
    buttons->addWidget(m_torch);
    buttons->addStretch();

    auto *column = new QVBoxLayout(this);
    column->addWidget(title);
    column->addLayout(m_view, 1);
    column->addLayout(buttons);

    connect(switchCamera, &QToolButton::clicked, this, [this] { m_source->switchCamera(); });
    // m_torchOn holds the last state asked for, not one read back from the camera. The icon
    // follows it: flash_on while lit, flash_off otherwise.
    connect(m_torch, &QToolButton::clicked, this, [this] {
        m_torchOn = !m_torchOn;
        m_source->setTorch(m_torchOn);
        m_torch->setIcon(
            MaterialIcon::icon(m_torchOn ? QStringLiteral("flash_on") : QStringLiteral("flash_off"),
                               currentThemeColors().onSurface));
    });
    connect(m_source.get(), &CameraFrameSource::ready, this,
            [this] { m_torch->setVisible(m_source->hasTorch()); });
    connect(m_source.get(), &CameraFrameSource::failed, this,
            [this](const CameraError &error) { showError(error); });
    auto *reader = new CameraBarcodeReader(m_source.get(), decodeInterval, this);
    connect(reader, &CameraBarcodeReader::detected, this,
            Zone::wrap([this](const QList<BarcodeFrameDecoder::Detection> &codes) { onDetected(codes); }));
    // The flag is optional. Turning it to false doesn't stop a scan in progress: the handler acts
    // on true alone, and m_scanning drops in onDetected.
    if (m_scanEnabled) {
        connect(m_scanEnabled, &BarcodeFlag::changed, this, [this] {
            if (m_scanEnabled->state())
                m_scanning = true;
        });
    }
    // Started last, once the handlers are connected, so a ready or failed signal sent during the
    // start is not missed.
    m_source->start();
}

MobileCamScanner::~MobileCamScanner()
{
    // Stops the camera while this object's members still exist. The source is freed right after
    // this body, before QWidget deletes the preview and the reader, which were given a plain
    // pointer to it.
    m_source->stop();
}

void MobileCamScanner::onDetected(const QList<BarcodeFrameDecoder::Detection> &codes)
{
    if (!m_scanning || codes.isEmpty())
        return;
    // Cleared before the callback runs: a page that turns its flag to true inside the callback
    // re-arms the scanner, and clearing it afterwards would undo that. Of several codes in one
    // frame, the first is used.
    m_scanning = false;
    const auto scan = BarcodeReadings::fromCamera(codes.first().format, codes.first().text);
    if (scan)
        m_onScan(*scan);
}

// The two known kinds get a fixed text, the third shows the camera's own message. Nothing in this
// class switches back to the preview, so the error stays up for the life of the widget.
void MobileCamScanner::showError(const CameraError &error)
{
    switch (error.kind) {
    case CameraError::Kind::PermissionDenied:
        m_error->setText(QStringLiteral("Camera permission denied"));
        break;
    case CameraError::Kind::General:
        m_error->setText(QStringLiteral("No camera available on this device"));
        break;
    case CameraError::Kind::Other:
        m_error->setText(QStringLiteral("Error: ") + error.message);
        break;
    }
    m_view->setCurrentWidget(m_error);
}

#include "moc_MobileCamScanner.cpp"
