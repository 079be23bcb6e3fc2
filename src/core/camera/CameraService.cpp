/*
 * Opens cameras of the loadable camera module and presents them to screens as frame sources.
 * Events travel from the module's handlers through a wrapper object that emits them as signals,
 * and controls travel the other way. Opening gives a wrapper even when the module or the camera is
 * missing, so callers learn of that from the failed signal after start, not from a null pointer.
 */
#include "CameraService.h"

#include "core/logging/AppLogger.h"
#include "core/platform/LoadableModule.h"

const Provider<CameraService> cameraServiceProvider{
    "cameraService", [](ProviderContainer &) { return std::make_unique<QtCameraService>(); },
    ProviderLifetime::KeepAlive};

namespace {

CameraModule *cameraModule()
{
    return LoadableModule::loadOnce<CameraModule>(QStringLiteral("camera"), [](const QString &problem) {
               AppLogger::error(QStringLiteral("Camera"),
                                QStringLiteral("The camera module cannot be loaded: ") + problem);
           }).module;
}

// A camera of the module, as the screens see it; without one, starting fails as with no camera.
class ModuleFrameSource : public CameraFrameSource {
public:
    // The handlers capture this object, which owns the source, so the two share one lifetime. A
    // null source is accepted and leaves the handlers unset.
    explicit ModuleFrameSource(std::unique_ptr<CameraModuleSource> source) : m_source(std::move(source))
    {
        if (m_source)
            m_source->setHandlers(
                {.ready = [this] { Q_EMIT ready(); },
                 .frameArrived = [this](const QImage &frame) { Q_EMIT frameArrived(frame); },
                 .failed = [this](const CameraError &error) { Q_EMIT failed(error); }});
    }

    // Without a source, failed is emitted before start returns, so connect to the signal first.
    void start() override
    {
        if (m_source)
            m_source->start();
        else
            Q_EMIT failed({CameraError::Kind::General, QStringLiteral("No camera")});
    }
    void stop() override
    {
        if (m_source)
            m_source->stop();
    }
    // No source counts as no torch, so screens need no separate test.
    bool hasTorch() const override { return m_source && m_source->hasTorch(); }
    void setTorch(bool on) override
    {
        if (m_source)
            m_source->setTorch(on);
    }
    void switchCamera() override
    {
        if (m_source)
            m_source->switchCamera();
    }

private:
    std::unique_ptr<CameraModuleSource> m_source;
};

} // namespace

QList<CameraInfo> QtCameraService::cameras()
{
    CameraModule *module = cameraModule();
    // An empty list can mean that the module did not load as well as that it found no camera.
    return module ? module->cameras() : QList<CameraInfo>();
}

std::unique_ptr<CameraFrameSource> QtCameraService::open(const QByteArray &id, bool highResolution)
{
    CameraModule *module = cameraModule();
    // Ownership of the module's source moves into the wrapper, and that of the wrapper to the
    // caller. The result still has to be started.
    return std::make_unique<ModuleFrameSource>(module ? module->open(id, highResolution) : nullptr);
}

#include "moc_CameraService.cpp"
