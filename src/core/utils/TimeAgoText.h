#pragma once

#include <QDateTime>
#include <QString>

// Relative time in words, en_US: "a few seconds ago", "5 minutes ago", "in 3 hours", "2 years ago"...
namespace TimeAgoText {

QString phrase(const QDateTime &date, const QDateTime &now);

} // namespace TimeAgoText
