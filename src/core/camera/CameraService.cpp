#include "CameraService.h"

#include "QtCameraFrameSource.h"

#include <QCameraDevice>
#include <QMediaDevices>

const Provider<CameraService> cameraServiceProvider{
    "cameraService", [](ProviderContainer &) { return std::make_unique<QtCameraService>(); },
    ProviderLifetime::KeepAlive};

QList<CameraInfo> QtCameraService::cameras()
{
    QList<CameraInfo> list;
    for (const QCameraDevice &device : QMediaDevices::videoInputs())
        list.append({device.id(), device.description()});
    return list;
}

std::unique_ptr<CameraFrameSource> QtCameraService::open(const QByteArray &id, bool highResolution)
{
    return std::make_unique<QtCameraFrameSource>(id, highResolution);
}
