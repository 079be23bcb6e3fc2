/*
 * Declares a camera source that puts Qt Multimedia's capture session, video sink and camera behind
 * the CameraModuleSource interface and reports through a stored set of handlers.
 */
#pragma once

#include "core/camera/CameraModule.h"

#include <QObject>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;
class QVideoFrame;

// Frames of a Qt Multimedia camera, as images.
class QtCameraSource : public QObject, public CameraModuleSource {
public:
    QtCameraSource(const QByteArray &cameraId, bool highResolution);
    ~QtCameraSource() override;

    // Replaces the whole set at once and starts nothing.
    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    void start() override;
    void stop() override;
    bool hasTorch() const override;
    void setTorch(bool on) override;
    void switchCamera() override;

private:
    void useCamera(const QByteArray &id);
    void onFrame(const QVideoFrame &frame);
    void fail(CameraError::Kind kind, const QString &message);

    Handlers m_handlers;
    // Members are destroyed in reverse order, so the session declared here outlives the sink and
    // the camera.
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QCamera> m_camera;
    bool m_highResolution;
    bool m_running = false;
};
