#include "PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerDir = ownerFile | QFileDevice::ExeOwner;
constexpr qint64 copyChunk = 256 * 1024;

} // namespace

namespace PrivateFiles {

bool makeDir(const QString &path)
{
    // mkpath creates under the umask: the folder and every parent it adds are narrowed before anything
    // goes in.
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList dirs{target};
    for (QString dir = QFileInfo(target).path(); !QFileInfo::exists(dir) && !dirs.contains(dir);
         dir = QFileInfo(dir).path())
        dirs.append(dir);
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    for (const QString &dir : dirs)
        ok = QFile::setPermissions(dir, ownerDir) && ok;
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
        if (!entry.isSymLink())
            ok = QFile::setPermissions(entry.filePath(), entry.isDir() ? ownerDir : ownerFile) && ok;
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
