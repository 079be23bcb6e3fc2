#pragma once

#include "AppLogLevel.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One log entry, made when written and never changed.
struct AppLogEntry {
    QDateTime time;
    AppLogLevel level = AppLogLevel::error;
    QString tag;
    QString message;
    std::optional<QString> details;

    // "[<ISO time>] [ERROR  ] [API] message", then "\n  " and the details when there are any.
    QString toLogLine() const;

    bool operator==(const AppLogEntry &) const = default;
};
