/*
 * Formats log entries as text for both the log file and the export.
 */
#include "AppLogEntry.h"

#include "core/utils/DateTimeText.h"

QString appLogLevelName(AppLogLevel level)
{
    switch (level) {
    case AppLogLevel::debug:
        return QStringLiteral("DEBUG");
    case AppLogLevel::info:
        return QStringLiteral("INFO");
    case AppLogLevel::warning:
        return QStringLiteral("WARNING");
    case AppLogLevel::error:
        return QStringLiteral("ERROR");
    }
    return {};
}

QString AppLogEntry::toLogLine() const
{
    // Padding to 7, the length of WARNING, keeps the columns aligned. The four texts go in
    // together, so a "%1" inside a message stays as written.
    QString line = QStringLiteral("[%1] [%2] [%3] %4")
                       .arg(DateTimeText::toIso(time), appLogLevelName(level).leftJustified(7), tag, message);
    if (details)
        line += QStringLiteral("\n  ") + *details;
    return line;
}
