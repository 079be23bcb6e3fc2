/*
 * Writes each error to two places: the current run's list, when there is a run, and the log file,
 * when one is open. init opens the file, append writes to it and shutdown closes it; before init
 * and after shutdown, errors still reach the list. The export is built from the list alone, so it
 * lacks entries that were cleared or pushed out.
 */
#include "AppLogger.h"

#include "AppLogNotifier.h"
#include "core/utils/DateTimeText.h"
#include "lib/files/PrivateFiles.h"
#include "lib/zone/Zone.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QFile> &logFile()
{
    static std::unique_ptr<QFile> file;
    return file;
}

void append(const QString &text)
{
    auto &file = logFile();
    // No open file is a normal state, so the text is dropped without a report.
    if (!file)
        return;
    // Flushed at once, so that what is written survives a crash and reaches the disk in order.
    file->write(text.toUtf8());
    file->flush();
}

} // namespace

QString AppLogger::applicationSupportDirectory()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    PrivateFiles::makeDir(dir);
    return dir;
}

void AppLogger::init(const QString &directory)
{
    // A repeated init closes the earlier file first; if the new one then fails to open, no file is
    // left in use.
    logFile().reset();
    const QString dir = directory.isEmpty() ? applicationSupportDirectory() : directory;
    auto file = std::make_unique<QFile>(dir + QLatin1Char('/') + FileName);
    // With no such folder the open is not tried and the file has no error text of its own, so the
    // reason names the folder instead.
    if (!QFileInfo(dir).isDir() || !PrivateFiles::open(*file, QIODevice::WriteOnly | QIODevice::Append)) {
        const QString reason =
            QFileInfo(dir).isDir() ? file->errorString() : QStringLiteral("no directory %1").arg(dir);
        std::fprintf(stderr, "AppLogger.init failed: %s\n", qPrintable(reason));
        std::fflush(stderr);
        return;
    }
    logFile() = std::move(file);
    append(QStringLiteral("\n--- App started %1 (v%2) ---\n")
               .arg(DateTimeText::toIso(QDateTime::currentDateTime()), Version));
}

void AppLogger::error(const QString &tag, const QString &message, const std::optional<QString> &details)
{
    AppLogEntry entry{QDateTime::currentDateTime(), AppLogLevel::error, tag, message, details};
    // The line is made before the entry is moved into the list, which leaves its strings unusable
    // here.
    const QString line = entry.toLogLine() + QLatin1Char('\n');
    if (ProviderContainer *run = ProviderContainer::currentOrNull())
        run->read(appLogProvider).addEntry(std::move(entry));
    append(line);
}

QString AppLogger::buildExportText()
{
    QString text = QStringLiteral("TARNEL APP LOG\n");
    text += QStringLiteral("Exported : %1\n")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    text += QStringLiteral("Version  : %1\n").arg(Version);
    text += QString(60, QLatin1Char('=')) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    // Without a current run the text ends after the header.
    if (ProviderContainer *run = ProviderContainer::currentOrNull()) {
        for (const AppLogEntry &entry : run->read(appLogProvider).state())
            text += entry.toLogLine() + QStringLiteral("\n\n");
    }
    return text;
}

void AppLogger::shutdown()
{
    // The reporter goes first, so no zone error can be written after the stop line.
    Zone::setReporter(nullptr);
    append(QStringLiteral("--- App stopped %1 ---\n").arg(DateTimeText::toIso(QDateTime::currentDateTime())));
    logFile().reset();
}

void AppLogger::installZoneReporter()
{
    Zone::setReporter([](const QString &message, const QString &details) {
        error(QStringLiteral("Zone"), message, details);
    });
}

QString AppLogger::filePath()
{
    return logFile() ? logFile()->fileName() : QString();
}
