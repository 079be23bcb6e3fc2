#pragma once

#include "CameraFrameSource.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QByteArray>
#include <QList>

#include <memory>

// The device's cameras. Tests override the provider with cameras that play image files.
class CameraService : public ProviderState {
    Q_OBJECT
public:
    virtual QList<CameraInfo> cameras() = 0;
    // A source on the given camera (the first one when `id` is unknown), not started yet; photos ask for
    // the camera's largest frames, scanning for its default ones.
    virtual std::unique_ptr<CameraFrameSource> open(const QByteArray &id, bool highResolution) = 0;
};

// The real cameras, from the camera module, loaded on first use. Without the module there is no camera:
// an opened source fails with "No camera" when started, and the failure to load is logged once.
class QtCameraService : public CameraService {
    Q_OBJECT
public:
    QList<CameraInfo> cameras() override;
    std::unique_ptr<CameraFrameSource> open(const QByteArray &id, bool highResolution) override;
};

extern const Provider<CameraService> cameraServiceProvider;
