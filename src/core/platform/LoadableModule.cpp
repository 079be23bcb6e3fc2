#include "LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// Beside the program (modules/), or where this build put it.
QStringList moduleCandidates(const QString &name)
{
    const QString file = QStringLiteral("libtarnel_%1.so").arg(name);
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList paths{appDir + QStringLiteral("/modules/") + file,
                      appDir + QStringLiteral("/../modules/") + file};
#ifdef TARNEL_MODULE_DIR
    paths.append(QStringLiteral(TARNEL_MODULE_DIR "/") + file);
#endif
    return paths;
}

} // namespace

QObject *LoadableModule::load(const QString &name, QString *problem)
{
    *problem = QStringLiteral("not found");
    for (const QString &path : moduleCandidates(name)) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded, and no parent: the caller may be a worker thread.
        auto *loader = new QPluginLoader(QDir::cleanPath(path));
        if (QObject *entry = loader->instance())
            return entry;
        *problem = loader->errorString();
        delete loader;
    }
    return nullptr;
}
