/*
 * Builds the paths of a box's files, puts one file in another's place, and takes the OS lock that
 * marks a box as in use. The path functions join the name as given; BoxStore lower-cases it before
 * it asks for a path. BoxFileLock keeps its file open for as long as it holds the lock, because
 * the lock belongs to the open handle. isHeld tries the lock through a handle of its own, so it
 * also sees a lock held by this process.
 */
#include "BoxFiles.h"

#include "lib/files/PrivateFiles.h"

#include <QDateTime>
#include <QDir>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <sys/file.h>
#endif

namespace {

QString pathOf(const QString &dir, const QString &box, const char *extension)
{
    return QDir(dir).filePath(box + QLatin1String(extension));
}

// Fixed-width fields from year to millisecond, without colons, which Windows bars from file names.
QString stampNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

enum class LockAttempt { Locked, Busy, Failed };

LockAttempt tryLock(QFile &file)
{
#ifdef Q_OS_WIN
    auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    OVERLAPPED overlapped{};
    // One byte at offset 0 is locked; Windows allows this beyond the end of the emptied file.
    // unlock must name the same range.
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &overlapped))
        return LockAttempt::Locked;
    return GetLastError() == ERROR_LOCK_VIOLATION ? LockAttempt::Busy : LockAttempt::Failed;
#else
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) == 0)
        return LockAttempt::Locked;
    return errno == EWOULDBLOCK ? LockAttempt::Busy : LockAttempt::Failed;
#endif
}

void unlock(QFile &file)
{
#ifdef Q_OS_WIN
    auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    OVERLAPPED overlapped{};
    UnlockFileEx(handle, 0, 1, 0, &overlapped);
#else
    ::flock(file.handle(), LOCK_UN);
#endif
}

} // namespace

namespace BoxFiles {

QString dataPath(const QString &dir, const QString &box)
{
    return pathOf(dir, box, dataExtension);
}

QString compactPath(const QString &dir, const QString &box)
{
    return pathOf(dir, box, compactExtension);
}

QString lockPath(const QString &dir, const QString &box)
{
    return pathOf(dir, box, lockExtension);
}

QString damagedCopyPath(const QString &dir, const QString &box)
{
    return QDir(dir).filePath(box + QStringLiteral(".damaged-") + stampNow() + QLatin1String(dataExtension));
}

QString cutTailPath(const QString &dir, const QString &box)
{
    return QDir(dir).filePath(box + QStringLiteral(".cut-") + stampNow() + QStringLiteral(".tail"));
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // With an error code, rename reports a failure instead of throwing.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    if (ec && error)
        *error = QString::fromStdString(ec.message());
    return !ec;
}

} // namespace BoxFiles

BoxFileLock::Result BoxFileLock::acquire(const QString &path, QString *error)
{
    // One object holds at most one lock: an earlier one is given up even when the new attempt
    // fails.
    release(false);
    m_file.setFileName(path);
    // The file is emptied before the lock is tried, so nothing may be stored in it.
    if (!PrivateFiles::open(m_file, QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = m_file.errorString();
        return Result::Failed;
    }
    switch (tryLock(m_file)) {
    case LockAttempt::Locked:
        return Result::Locked;
    case LockAttempt::Busy:
        m_file.close();
        return Result::HeldElsewhere;
    case LockAttempt::Failed:
        break;
    }
    if (error)
        *error = QStringLiteral("Could not lock %1.").arg(path);
    m_file.close();
    return Result::Failed;
}

void BoxFileLock::release(bool deleteFile)
{
    // After a failed acquire the file is closed, so release(true) cannot delete a lock file that
    // another process holds.
    if (!m_file.isOpen())
        return;
    unlock(m_file);
    // Closed before removal, since Windows does not delete a file that is open here.
    m_file.close();
    if (deleteFile)
        QFile::remove(m_file.fileName());
}

bool BoxFileLock::isHeld(const QString &path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return false;
    // An attempt that fails for another reason also counts as held, so that openBoxSafe leaves the
    // file alone.
    if (tryLock(probe) != LockAttempt::Locked)
        return true;
    unlock(probe);
    return false;
}
