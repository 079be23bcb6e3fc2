#pragma once

#include "CameraModule.h"

#include <QImage>
#include <QObject>

// A running camera as the screens see it: live frames in, a few controls out. The real cameras come from
// the camera module (CameraModule.h); tests feed frames from image files.
class CameraFrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool hasTorch() const = 0;
    virtual void setTorch(bool on) = 0;
    // Moves to the next camera of the device (the first again after the last).
    virtual void switchCamera() = 0;

Q_SIGNALS:
    void ready();
    void frameArrived(const QImage &frame);
    void failed(const CameraError &error);
};
