#pragma once

#include <QFile>
#include <QString>

// The application's stored files hold customer names, addresses and rights: they are for their user alone.
// Folders are made 0700 and files 0600 whatever the umask, and ones an earlier run left looser are tightened.
namespace PrivateFiles {

// Creates the folder and any missing parents, each for the owner alone; an existing folder is tightened.
bool makeDir(const QString &path);
// Opens `file`, creating it for the owner alone when missing and tightening it when it was there.
bool open(QFile &file, QIODevice::OpenMode mode);
// Tightens a file that exists; true when it is private (or absent).
bool restrict(const QString &path);
// Tightens every folder and file beneath `path`, for a folder whose content another library lays out
// (it creates under the umask); `path` itself is made with makeDir first.
bool restrictBeneath(const QString &path);
// Copies `source` to a new file `destination`, private from its first byte (QFile::copy gives the copy
// the source's mode).
bool copy(const QString &source, const QString &destination);

} // namespace PrivateFiles
