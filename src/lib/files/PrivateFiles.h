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

} // namespace PrivateFiles
