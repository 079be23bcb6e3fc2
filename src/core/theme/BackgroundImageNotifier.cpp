#include "BackgroundImageNotifier.h"

#include "core/settings/SharedPreferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <stdexcept>

namespace {

const QString kPathKey = QStringLiteral("prefBgImagePath");
const QString kUseOriginalKey = QStringLiteral("prefBgUseOriginal");

BgImageState loadState(SharedPreferences &prefs)
{
    BgImageState state;
    state.path = prefs.getString(kPathKey);
    if (state.path && !QFileInfo::exists(*state.path)) {
        startPrefsWrite(prefs.remove(kPathKey));
        state.path.reset();
    }
    state.useOriginal = prefs.getBool(kUseOriginalKey).value_or(true);
    return state;
}

// Replaces `destination` with a copy of `source`; the earlier copy survives a failed one.
void copyReplacing(const QString &source, const QString &destination)
{
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath())
        return;
    QDir().mkpath(QFileInfo(destination).absolutePath());
    const QString partial = destination + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        throw std::runtime_error("Could not copy the picture " + source.toStdString());
    QFile::remove(destination);
    if (!QFile::rename(partial, destination)) {
        QFile::remove(partial);
        throw std::runtime_error("Could not save the picture as " + destination.toStdString());
    }
}

} // namespace

const Provider<BackgroundImageNotifier> backgroundImageProvider{
    "backgroundImage",
    [](ProviderContainer &container) {
        return std::make_unique<BackgroundImageNotifier>(container.read(sharedPrefsProvider));
    },
    ProviderLifetime::KeepAlive};

BackgroundImageNotifier::BackgroundImageNotifier(SharedPreferences &prefs)
    : StateNotifier(loadState(prefs)), m_prefs(prefs)
{
}

QString BackgroundImageNotifier::customImagePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/bg_custom.jpg");
}

QString BackgroundImageNotifier::builtInImage()
{
    return QStringLiteral(":/assets/images/bgtest.jpg");
}

QString BackgroundImageNotifier::pictureFor(const BgImageState &state)
{
    if (!state.useOriginal && state.path && QFileInfo::exists(*state.path))
        return *state.path;
    return builtInImage();
}

QCoro::Task<> BackgroundImageNotifier::pickAndSave(ImagePicker pick)
{
    QPointer<BackgroundImageNotifier> self(this);
    const std::optional<QString> picked = co_await pick();
    if (!self || !picked)
        co_return;
    const QString destination = customImagePath();
    copyReplacing(*picked, destination);
    co_await m_prefs.setString(kPathKey, destination);
    if (!self)
        co_return;
    co_await m_prefs.setBool(kUseOriginalKey, false);
    if (!self)
        co_return;
    setState({destination, false});
}

QCoro::Task<> BackgroundImageNotifier::setActive(bool useOriginal)
{
    QPointer<BackgroundImageNotifier> self(this);
    co_await m_prefs.setBool(kUseOriginalKey, useOriginal);
    if (!self)
        co_return;
    setState({state().path, useOriginal});
}

QCoro::Task<> BackgroundImageNotifier::removeCustomImage()
{
    QPointer<BackgroundImageNotifier> self(this);
    const std::optional<QString> path = state().path;
    co_await m_prefs.remove(kPathKey);
    if (!self)
        co_return;
    co_await m_prefs.remove(kUseOriginalKey);
    if (!self)
        co_return;
    setState({std::nullopt, true});
    if (path && QFileInfo::exists(*path))
        QFile::remove(*path);
}
