#pragma once

#include <QString>

#include <optional>

// The application log: entries go to the run's in-memory list (AppLogNotifier) and, once `init` has opened
// it, to "tarnel_app.log". The file is the one process-wide service: start-up opens it (init) and closes
// it (shutdown). Only failures are written; never put a secret in a message or in details.
class AppLogger {
public:
    AppLogger() = delete;

    static inline const QString FileName = QStringLiteral("tarnel_app.log");
    static inline const QString Version = QStringLiteral(TARNEL_VERSION);

    // Opens the log file in `directory` (the application-support folder when empty) for appending and
    // writes the start line. A failure is printed to the console and the run goes on without a file.
    static void init(const QString &directory = {});

    static void error(const QString &tag, const QString &message,
                      const std::optional<QString> &details = std::nullopt);

    // The text the log viewer shares: a header, then every entry newest first.
    static QString buildExportText();

    // Errors that escape the guarded zone are written under "Zone".
    static void installZoneReporter();
    // Stops writing the zone's errors and closes the file.
    static void shutdown();

    // The open log file's path; empty when there is none.
    static QString filePath();
    // The application-support folder (created when missing).
    static QString applicationSupportDirectory();
};
