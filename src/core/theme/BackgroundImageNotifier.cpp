#include "BackgroundImageNotifier.h"

#include "core/logging/AppLogger.h"
#include "core/settings/SharedPreferences.h"
#include "lib/files/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace {

const QString kPathKey = QStringLiteral("prefBgImagePath");
const QString kUseOriginalKey = QStringLiteral("prefBgUseOriginal");
const QString kCopyFailed = QStringLiteral("Could not copy the picture.");
const QString kStoreFailed = QStringLiteral("Could not save the background choice.");
const QString kDeleteFailed = QStringLiteral("Could not delete the picture.");

BgImageState loadBackground(SharedPreferences &prefs)
{
    BgImageState state;
    state.path = prefs.getString(kPathKey);
    if (state.path && !QFileInfo::exists(*state.path)) {
        startPrefsWrite(prefs.remove(kPathKey));
        state.path.reset();
    }
    // A copy an earlier version stored open to everyone.
    if (state.path)
        PrivateFiles::restrict(*state.path);
    state.useOriginal = prefs.getBool(kUseOriginalKey).value_or(true);
    return state;
}

// The two keys as the store holds them; none: the key is absent.
struct StoredChoice {
    std::optional<QString> path;
    std::optional<bool> useOriginal;
};

StoredChoice storedChoice(const SharedPreferences &prefs)
{
    return {prefs.getString(kPathKey), prefs.getBool(kUseOriginalKey)};
}

// Writes both keys (none removes a key); true when every write was stored.
QCoro::Task<bool> storeChoice(SharedPreferences &prefs, StoredChoice choice)
{
    // One await per statement: GCC 12 miscompiles an await of a conditional expression.
    bool pathStored = false;
    if (choice.path)
        pathStored = co_await prefs.setString(kPathKey, *choice.path);
    else
        pathStored = co_await prefs.remove(kPathKey);
    bool flagStored = false;
    if (choice.useOriginal)
        flagStored = co_await prefs.setBool(kUseOriginalKey, *choice.useOriginal);
    else
        flagStored = co_await prefs.remove(kUseOriginalKey);
    const bool stored = pathStored && flagStored;
    co_return stored;
}

// Stores `choice`; when a write fails, the store gets `earlier` back (its memory at least) and this is false.
QCoro::Task<bool> storeOrRestore(SharedPreferences &prefs, StoredChoice choice, StoredChoice earlier)
{
    const bool stored = co_await storeChoice(prefs, choice);
    if (!stored)
        co_await storeChoice(prefs, earlier);
    co_return stored;
}

// A new picture waits beside the copy until its choice is stored, so a failure leaves the earlier one.
QString stagedPath(const QString &destination)
{
    return destination + QStringLiteral(".part");
}

// The copy is private (0600). The documents folder is the user's own: made private when the client adds
// it, otherwise left as the user keeps it.
bool stageCopy(const QString &source, const QString &destination)
{
    const QString folder = QFileInfo(destination).absolutePath();
    if (!QFileInfo::exists(folder) && !PrivateFiles::makeDir(folder))
        return false;
    QFile::remove(stagedPath(destination));
    return PrivateFiles::copy(source, stagedPath(destination));
}

bool putStagedInPlace(const QString &destination)
{
    QFile::remove(destination);
    return QFile::rename(stagedPath(destination), destination);
}

} // namespace

const Provider<BackgroundImageNotifier> backgroundImageProvider{
    "backgroundImage",
    [](ProviderContainer &container) {
        return std::make_unique<BackgroundImageNotifier>(container.read(sharedPrefsProvider));
    },
    ProviderLifetime::KeepAlive};

BackgroundImageNotifier::BackgroundImageNotifier(SharedPreferences &prefs)
    : StateNotifier(loadBackground(prefs)), m_prefs(prefs)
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

bool BackgroundImageNotifier::latestCovers(const QString &file, const QDateTime &stamp, QSize size) const
{
    if (!m_latest.isValid() || file != m_latestFile || stamp != m_latestStamp)
        return false;
    const QSize decoded = m_latest.isFinished() ? m_latest.result().image.size() : m_latestAsked;
    return decoded.width() >= size.width() && decoded.height() >= size.height();
}

QCoro::Task<QImage> BackgroundImageNotifier::coverPicture(QString file, QSize size)
{
    // The user's copy keeps its name when replaced, so the file's time tells a new picture apart.
    const QDateTime stamp = QFileInfo(file).lastModified();
    const bool started = !latestCovers(file, stamp, size);
    if (started) {
        m_latest = QtConcurrent::run([file, size] {
            QImageReader reader(file);
            // The largest halving that still covers: a JPEG decoder skips straight to it, the costly part
            // being the full picture it never makes.
            QSize wanted = reader.size();
            while (wanted.isValid() && (wanted.width() + 1) / 2 >= size.width() &&
                   (wanted.height() + 1) / 2 >= size.height())
                wanted = QSize((wanted.width() + 1) / 2, (wanted.height() + 1) / 2);
            if (wanted != reader.size())
                reader.setScaledSize(wanted);
            const QImage image = reader.read();
            return Decoded{image, image.isNull() ? reader.errorString() : QString()};
        });
        m_latestFile = file;
        m_latestStamp = stamp;
        m_latestAsked = size;
    }
    // Awaited as a named future: GCC 12 destroys a temporary inside an await twice.
    QFuture<Decoded> pending = m_latest;
    const Decoded decoded = co_await pending;
    if (started && decoded.image.isNull())
        AppLogger::error(QStringLiteral("Background"), QStringLiteral("Could not read the picture."),
                         file + QStringLiteral(": ") + decoded.error);
    co_return QImage(decoded.image);
}

QCoro::Task<BackgroundImageNotifier::Failure> BackgroundImageNotifier::pickAndSave(ImagePicker pick)
{
    QPointer<BackgroundImageNotifier> self(this);
    const std::optional<QString> picked = co_await pick();
    if (!self || !picked)
        co_return std::nullopt;
    const QString destination = customImagePath();
    const bool alreadyInPlace =
        QFileInfo(*picked).canonicalFilePath() == QFileInfo(destination).canonicalFilePath();
    const StoredChoice earlier = storedChoice(m_prefs);
    if (!alreadyInPlace && !stageCopy(*picked, destination)) {
        QFile::remove(stagedPath(destination));
        co_return kCopyFailed;
    }
    const StoredChoice chosen{destination, false};
    const bool stored = co_await storeOrRestore(m_prefs, chosen, earlier);
    if (!self)
        co_return std::nullopt;
    if (!stored) {
        QFile::remove(stagedPath(destination));
        co_return kStoreFailed;
    }
    if (!alreadyInPlace && !putStagedInPlace(destination)) {
        QFile::remove(stagedPath(destination));
        co_await storeChoice(m_prefs, earlier);
        co_return kCopyFailed;
    }
    setState({destination, false});
    co_return std::nullopt;
}

QCoro::Task<BackgroundImageNotifier::Failure> BackgroundImageNotifier::setActive(bool useOriginal)
{
    QPointer<BackgroundImageNotifier> self(this);
    const StoredChoice earlier = storedChoice(m_prefs);
    const StoredChoice chosen{earlier.path, useOriginal};
    const bool stored = co_await storeOrRestore(m_prefs, chosen, earlier);
    if (!self)
        co_return std::nullopt;
    if (!stored)
        co_return kStoreFailed;
    setState({state().path, useOriginal});
    co_return std::nullopt;
}

QCoro::Task<BackgroundImageNotifier::Failure> BackgroundImageNotifier::removeCustomImage()
{
    QPointer<BackgroundImageNotifier> self(this);
    const std::optional<QString> path = state().path;
    const StoredChoice earlier = storedChoice(m_prefs);
    // Named first: GCC 12 destroys a temporary inside an await twice.
    const StoredChoice none{};
    const bool stored = co_await storeOrRestore(m_prefs, none, earlier);
    if (!self)
        co_return std::nullopt;
    if (!stored)
        co_return kStoreFailed;
    setState({std::nullopt, true});
    // The choice is gone either way; a copy left behind is overwritten by the next pick.
    if (path && QFileInfo::exists(*path) && !QFile::remove(*path))
        co_return kDeleteFailed;
    co_return std::nullopt;
}
