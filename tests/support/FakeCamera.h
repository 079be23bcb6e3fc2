#pragma once

// Cameras for tests: each opened camera plays the frames a test feeds it.

#include "core/camera/CameraService.h"

#include <QList>
#include <QPointer>

#include <optional>

class FakeFrameSource : public CameraFrameSource {
    Q_OBJECT
public:
    void start() override
    {
        running = true;
        if (!startsWhenTold)
            finishStart();
    }
    // The camera answers its start: ready, or its failure.
    void finishStart()
    {
        if (failure)
            Q_EMIT failed(*failure);
        else
            Q_EMIT ready();
    }
    void stop() override { running = false; }
    bool hasTorch() const override { return torch; }
    void setTorch(bool on) override { torchOn = on; }
    void switchCamera() override { ++switches; }

    void feed(const QImage &frame) { Q_EMIT frameArrived(frame); }

    bool running = false;
    bool torch = false;
    bool torchOn = false;
    int switches = 0;
    std::optional<CameraError> failure;
    // A camera slow to start: it answers only when finishStart() is called.
    bool startsWhenTold = false;
};

class FakeCameraService : public CameraService {
    Q_OBJECT
public:
    QList<CameraInfo> cameras() override { return list; }
    std::unique_ptr<CameraFrameSource> open(const QByteArray &, bool highResolution) override
    {
        auto source = std::make_unique<FakeFrameSource>();
        source->torch = torch;
        source->failure = failure;
        source->startsWhenTold = startsWhenTold;
        opened.append(source.get());
        highResolutions.append(highResolution);
        return source;
    }
    // The newest camera opened (null once it is gone).
    FakeFrameSource *last() const { return opened.isEmpty() ? nullptr : opened.last().data(); }

    QList<CameraInfo> list{{"cam0", QStringLiteral("Front camera")}};
    bool torch = false;
    std::optional<CameraError> failure;
    bool startsWhenTold = false;
    QList<QPointer<FakeFrameSource>> opened;
    QList<bool> highResolutions;
};

inline FakeCameraService &installFakeCameras(ProviderContainer &run)
{
    run.overrideProvider(cameraServiceProvider,
                         [](ProviderContainer &) { return std::make_unique<FakeCameraService>(); });
    return static_cast<FakeCameraService &>(run.read(cameraServiceProvider));
}
