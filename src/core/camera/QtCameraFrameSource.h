/*
 * Wraps a Qt capture session, sink and camera behind the frame source interface, with forward
 * declarations sparing includers the Qt Multimedia headers.
 */
#pragma once

#include "CameraFrameSource.h"

#include <QByteArray>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;
class QVideoFrame;

// Frames of a Qt Multimedia camera, as images.
class QtCameraFrameSource : public CameraFrameSource {
    Q_OBJECT
public:
    QtCameraFrameSource(const QByteArray &cameraId, bool highResolution);
    // Must be defined where the forward-declared Qt types are complete, or the unique_ptr members
    // cannot delete them.
    ~QtCameraFrameSource() override;

    void start() override;
    void stop() override;
    bool hasTorch() const override;
    void setTorch(bool on) override;
    void switchCamera() override;

private:
    void useCamera(const QByteArray &id);
    void onFrame(const QVideoFrame &frame);

    // Destroyed in reverse order of declaration: camera, then sink, then session.
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QCamera> m_camera;
    bool m_highResolution;
    bool m_running = false;
};
