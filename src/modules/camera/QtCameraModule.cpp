/*
 * Lists the system's video inputs by id and description, and opens a source for one such id, which
 * the caller then owns.
 */
#include "QtCameraModule.h"

#include "QtCameraSource.h"

#include <QCameraDevice>
#include <QMediaDevices>

QList<CameraInfo> QtCameraModule::cameras()
{
    QList<CameraInfo> list;
    for (const QCameraDevice &device : QMediaDevices::videoInputs())
        list.append({device.id(), device.description()});
    return list;
}

std::unique_ptr<CameraModuleSource> QtCameraModule::open(const QByteArray &id, bool highResolution)
{
    return std::make_unique<QtCameraSource>(id, highResolution);
}

#include "moc_QtCameraModule.cpp"
