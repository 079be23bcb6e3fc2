#pragma once

#include <QFile>
#include <QString>

// Where a box's files live: "<lower-cased name><extension>" in the store's home directory.
namespace BoxFiles {

inline constexpr char dataExtension[] = ".box";
inline constexpr char compactExtension[] = ".compact";
inline constexpr char lockExtension[] = ".lock";

QString dataPath(const QString &dir, const QString &box);
QString compactPath(const QString &dir, const QString &box);
QString lockPath(const QString &dir, const QString &box);
// A fresh name for a copy of a data file that held an unreadable frame; it says "damaged" and when.
QString damagedCopyPath(const QString &dir, const QString &box);
// A fresh name for the bytes cut off a data file at a damaged frame; it says "cut" and when.
QString cutTailPath(const QString &dir, const QString &box);

// Replaces `to` with `from` in one step (rename over the old file), so a crash leaves one or the other.
bool replaceFile(const QString &from, const QString &to, QString *error);

} // namespace BoxFiles

// The OS-level exclusive lock on a box's lock file (flock / LockFileEx): it goes with the process, so a
// crashed instance never blocks the next start, and a second live instance cannot take it.
class BoxFileLock {
public:
    enum class Result { Locked, HeldElsewhere, Failed };

    ~BoxFileLock() { release(false); }

    // Opens the lock file for writing (creating or emptying it) and locks it without waiting.
    Result acquire(const QString &path, QString *error);
    // Unlocks and closes; deletes the lock file when asked.
    void release(bool deleteFile);

    // Whether a live process (this one included) holds the lock on `path` now.
    static bool isHeld(const QString &path);

private:
    QFile m_file;
};
