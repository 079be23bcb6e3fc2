/*
 * Runs one camera at a time through a capture session into a video sink, and passes its frames,
 * readiness and errors to the handlers that are set. useCamera() is where the camera is replaced,
 * both at construction and on a switch; m_running remembers whether start() was asked for, so a
 * new camera carries on in the same state.
 */
#include "QtCameraSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

QCameraDevice deviceWithId(const QByteArray &id)
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (const QCameraDevice &device : devices) {
        if (device.id() == id)
            return device;
    }
    // An id no longer present falls back to the first camera; a null device means there is none.
    return devices.isEmpty() ? QCameraDevice() : devices.first();
}

QCameraFormat largestFormat(const QCameraDevice &device)
{
    QCameraFormat best;
    for (const QCameraFormat &format : device.videoFormats()) {
        const QSize size = format.resolution();
        // Compares by area: 1920x1080 (2073600) beats 1600x1200 (1920000). On a tie the first
        // stays; without formats the result is null.
        if (best.isNull() ||
            size.width() * size.height() > best.resolution().width() * best.resolution().height())
            best = format;
    }
    return best;
}

} // namespace

QtCameraSource::QtCameraSource(const QByteArray &cameraId, bool highResolution)
    : m_session(std::make_unique<QMediaCaptureSession>()), m_sink(std::make_unique<QVideoSink>()),
      m_highResolution(highResolution)
{
    m_session->setVideoSink(m_sink.get());
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &QtCameraSource::onFrame);
    useCamera(cameraId);
}

QtCameraSource::~QtCameraSource()
{
    if (m_camera)
        m_camera->stop();
}

void QtCameraSource::useCamera(const QByteArray &id)
{
    if (m_camera)
        m_camera->stop();
    const QCameraDevice device = deviceWithId(id);
    m_camera = device.isNull() ? nullptr : std::make_unique<QCamera>(device);
    m_session->setCamera(m_camera.get());
    if (!m_camera)
        return;
    if (m_highResolution)
        m_camera->setCameraFormat(largestFormat(device));
    connect(m_camera.get(), &QCamera::activeChanged, this, [this](bool active) {
        // The signal also comes when the camera stops, which must not count as ready.
        if (active && m_handlers.ready)
            m_handlers.ready();
    });
    connect(m_camera.get(), &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString &text) { fail(CameraError::Kind::Other, text); });
    // After a switch during a running preview the new camera starts by itself.
    if (m_running)
        m_camera->start();
}

void QtCameraSource::start()
{
    m_running = true;
    if (!m_camera) {
        fail(CameraError::Kind::General, QStringLiteral("No camera"));
        return;
    }
    m_camera->start();
}

void QtCameraSource::stop()
{
    m_running = false;
    if (m_camera)
        m_camera->stop();
}

bool QtCameraSource::hasTorch() const
{
    return m_camera && m_camera->isTorchModeSupported(QCamera::TorchOn);
}

void QtCameraSource::setTorch(bool on)
{
    if (hasTorch())
        m_camera->setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
}

void QtCameraSource::switchCamera()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.size() < 2 || !m_camera)
        return;
    // Wraps around: with three cameras, index 2 leads to 0. A current camera that was unplugged
    // gives -1, which also leads to 0.
    const qsizetype at = devices.indexOf(m_camera->cameraDevice());
    useCamera(devices.at((at + 1) % devices.size()).id());
}

void QtCameraSource::onFrame(const QVideoFrame &frame)
{
    const QImage image = frame.toImage();
    // A frame that cannot be converted gives a null image and is dropped.
    if (!image.isNull() && m_handlers.frameArrived)
        m_handlers.frameArrived(image);
}

void QtCameraSource::fail(CameraError::Kind kind, const QString &message)
{
    if (m_handlers.failed)
        m_handlers.failed({kind, message});
}
