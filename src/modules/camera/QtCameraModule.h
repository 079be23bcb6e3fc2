#pragma once

#include "core/camera/CameraModule.h"

#include <QObject>

// The camera module's entry: the device's cameras through Qt Multimedia.
class QtCameraModule : public QObject, public CameraModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CameraModule_iid)
    Q_INTERFACES(CameraModule)
public:
    QList<CameraInfo> cameras() override;
    std::unique_ptr<CameraModuleSource> open(const QByteArray &id, bool highResolution) override;
};
