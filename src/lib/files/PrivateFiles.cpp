#include "PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerDir = ownerFile | QFileDevice::ExeOwner;
// The owner's, the group's and the others' bits, as a folder's mode has them.
constexpr QFileDevice::Permissions modeBits =
    ownerDir | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
    QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr qint64 copyChunk = 256 * 1024;

} // namespace

namespace PrivateFiles {

bool makeDir(const QString &path)
{
    // Each missing folder is made for its owner alone from the start (the umask can only narrow that):
    // made under the umask and narrowed after, it stood open to others meanwhile. One that was there, or
    // that the umask narrowed further, is set to the owner's.
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString dir = target; !QFileInfo::exists(dir) && !missing.contains(dir); dir = QFileInfo(dir).path())
        missing.prepend(dir);
    for (const QString &dir : std::as_const(missing)) {
        if (!QDir().mkdir(dir, ownerDir) && !QFileInfo(dir).isDir())
            return false;
    }
    bool ok = QFileInfo(target).isDir();
    for (const QString &dir : missing.isEmpty() ? QStringList{target} : missing) {
        if ((QFileInfo(dir).permissions() & modeBits) != ownerDir)
            ok = QFile::setPermissions(dir, ownerDir) && ok;
    }
    return ok;
}

bool open(QFile &file, QIODevice::OpenMode mode)
{
    // A new file is created 0600 (the umask can only narrow that); one that was there is narrowed after.
    if (!file.open(mode, ownerFile))
        return false;
    file.setPermissions(ownerFile);
    return true;
}

bool restrict(const QString &path)
{
    return !QFileInfo::exists(path) || QFile::setPermissions(path, ownerFile);
}

bool restrictBeneath(const QString &path)
{
    bool ok = true;
    for (QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo entry = it.nextFileInfo();
        const QFileDevice::Permissions owners = entry.isDir() ? ownerDir : ownerFile;
        if (!entry.isSymLink() && (entry.permissions() & modeBits) != owners)
            ok = QFile::setPermissions(entry.filePath(), owners) && ok;
    }
    return ok;
}

bool copy(const QString &source, const QString &destination)
{
    QFile in(source);
    QFile out(destination);
    if (!in.open(QIODevice::ReadOnly) || !open(out, QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(copyChunk);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.flush();
    if (!ok)
        out.remove();
    return ok;
}

} // namespace PrivateFiles
