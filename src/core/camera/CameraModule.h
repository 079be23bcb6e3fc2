#pragma once

// The camera code is a module of its own (libtarnel_camera.so), loaded on first use: Qt Multimedia and the
// audio libraries it brings would otherwise load at every start, while few runs open a camera. This header
// is all the client and the module share; it holds no code of either.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

struct CameraInfo {
    QByteArray id;
    QString description;
};

// Why a camera could not be used; screens word each kind their own way.
struct CameraError {
    enum class Kind { PermissionDenied, General, Other };
    Kind kind = Kind::Other;
    QString message;
};

// One opened camera of the module. Its handlers run on the thread that owns it.
class CameraModuleSource {
public:
    struct Handlers {
        std::function<void()> ready;
        std::function<void(const QImage &)> frameArrived;
        std::function<void(const CameraError &)> failed;
    };

    virtual ~CameraModuleSource() = default;
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool hasTorch() const = 0;
    virtual void setTorch(bool on) = 0;
    virtual void switchCamera() = 0;
};

class CameraModule {
public:
    virtual ~CameraModule() = default;
    virtual QList<CameraInfo> cameras() = 0;
    // A source on the given camera (the first one when `id` is unknown), not started yet.
    virtual std::unique_ptr<CameraModuleSource> open(const QByteArray &id, bool highResolution) = 0;
};

#define CameraModule_iid "tarnel.CameraModule/1"
Q_DECLARE_INTERFACE(CameraModule, CameraModule_iid)
