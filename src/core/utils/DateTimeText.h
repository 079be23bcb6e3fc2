#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Date-time texts as they travel and as screens show them (always en_US).
namespace DateTimeText {

// "yyyy-MM-ddTHH:mm:ss.zzz" in local time; a UTC value gets "Z" appended.
QString toIso(const QDateTime &value);

// Exactly the form `toIso` writes (three more fraction digits allowed, "Z" for UTC).
std::optional<QDateTime> parseIsoStrict(const QString &text);

// Any ISO-8601 date or date-time: "2024-03-05", "20240305", "2024-03-05 14:07",
// "2024-03-05T14:07:09.123456Z", "2024-03-05T14:07:09+02:00"... A value with a zone is returned in UTC, one
// without in local time.
std::optional<QDateTime> parseIso(const QString &text);

// Formats with an ICU-style pattern ("yyyy-MM-dd", "MMM dd, yyyy", "EEE, MMM d", "EEEE, MMMM d, yyyy",
// "hh:mm a"...) in en_US.
QString format(const QDateTime &value, const QString &pattern);
QString format(const QDate &value, const QString &pattern);

} // namespace DateTimeText
