#include "LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPluginLoader>

#include <optional>

namespace {

QMutex foldersLock;
std::optional<QStringList> chosenFolders;

} // namespace

namespace LoadableModule {

Missing::Missing(const QString &name, const QString &problem)
    : std::runtime_error(
          QStringLiteral("the %1 module cannot be loaded: %2").arg(name, problem).toStdString()),
      m_name(name)
{
}

QStringList folders()
{
    QMutexLocker locker(&foldersLock);
    if (chosenFolders)
        return *chosenFolders;
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList paths{appDir + QStringLiteral("/modules"), appDir + QStringLiteral("/../modules")};
#ifdef TARNEL_MODULE_DIR
    // Only a program of this build tree looks in the build's folder: a copied or installed client that lacks
    // a module must say so, not take the build's while the tree is there.
    const QString build = QFileInfo(QStringLiteral(TARNEL_MODULE_DIR)).dir().canonicalPath();
    const QString app = QDir(appDir).canonicalPath();
    if (!build.isEmpty() && (app == build || app.startsWith(build + QLatin1Char('/'))))
        paths.append(QStringLiteral(TARNEL_MODULE_DIR));
#endif
    return paths;
}

void setFolders(const QStringList &folders)
{
    QMutexLocker locker(&foldersLock);
    chosenFolders = folders;
}

QObject *load(const QString &name, QString *problem)
{
    *problem = QStringLiteral("not found");
    for (const QString &folder : folders()) {
        // The loader finds the platform's file for the base name: its prefix and suffix ("lib….so",
        // "….dll", "lib….dylib" or "….so" on macOS).
        auto *loader = new QPluginLoader(QDir::cleanPath(folder + QStringLiteral("/tarnel_") + name));
        if (loader->fileName().isEmpty()) {
            delete loader;
            continue;
        }
        // Never unloaded, and no parent: the caller may be a worker thread.
        if (QObject *entry = loader->instance())
            return entry;
        *problem = loader->errorString();
        delete loader;
    }
    return nullptr;
}

} // namespace LoadableModule
