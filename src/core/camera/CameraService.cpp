#include "CameraService.h"

#include "core/logging/AppLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

const Provider<CameraService> cameraServiceProvider{
    "cameraService", [](ProviderContainer &) { return std::make_unique<QtCameraService>(); },
    ProviderLifetime::KeepAlive};

namespace {

// Beside the program (modules/), or where this build put it.
QStringList moduleCandidates()
{
    const QString name = QStringLiteral("libtarnel_camera.so");
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList paths{appDir + QStringLiteral("/modules/") + name,
                      appDir + QStringLiteral("/../modules/") + name};
#ifdef TARNEL_MODULE_DIR
    paths.append(QStringLiteral(TARNEL_MODULE_DIR "/") + name);
#endif
    return paths;
}

CameraModule *cameraModule()
{
    static CameraModule *const module = [] {
        QString problem = QStringLiteral("not found");
        for (const QString &path : moduleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            // Kept loaded for the rest of the run.
            auto *loader = new QPluginLoader(QDir::cleanPath(path), QCoreApplication::instance());
            if (auto *found = qobject_cast<CameraModule *>(loader->instance()))
                return found;
            problem = loader->errorString();
        }
        AppLogger::error(QStringLiteral("Camera"),
                         QStringLiteral("The camera module cannot be loaded: ") + problem);
        return static_cast<CameraModule *>(nullptr);
    }();
    return module;
}

// A camera of the module, as the screens see it; without one, starting fails as with no camera.
class ModuleFrameSource : public CameraFrameSource {
public:
    explicit ModuleFrameSource(std::unique_ptr<CameraModuleSource> source) : m_source(std::move(source))
    {
        if (m_source)
            m_source->setHandlers(
                {.ready = [this] { Q_EMIT ready(); },
                 .frameArrived = [this](const QImage &frame) { Q_EMIT frameArrived(frame); },
                 .failed = [this](const CameraError &error) { Q_EMIT failed(error); }});
    }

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
    return module ? module->cameras() : QList<CameraInfo>();
}

std::unique_ptr<CameraFrameSource> QtCameraService::open(const QByteArray &id, bool highResolution)
{
    CameraModule *module = cameraModule();
    return std::make_unique<ModuleFrameSource>(module ? module->open(id, highResolution) : nullptr);
}

#include "moc_CameraService.cpp"
