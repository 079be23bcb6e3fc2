#pragma once

#include "EMWorkOrderModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The checks and the record of the Maintenance tab's one-card work-order page.
namespace MaintenanceScheduleRules {

// The date picker's bounds.
inline const QDate firstDate{2000, 1, 1};
inline const QDate lastDate{2101, 1, 1};

// Only an empty text fails: blanks pass and are saved as typed.
std::optional<QString> workOrderNumberError(const QString &text);
std::optional<QString> issueError(const QString &text);
// A whole number other than 0 (negative ones too).
std::optional<QString> equipmentIdError(const QString &text);
// Cost and downtime: a whole number, "Enter a valid number" for anything else, empty included, so that
// nothing typed is saved as 0 unseen.
std::optional<QString> wholeNumberError(const QString &text);

// What the page holds when it saves (the numbers already checked).
struct Fields {
    QString workOrderNumber;
    QString equipmentId;
    QString issueDescription;
    QString assignedTo;
    QDateTime scheduledStart;
    QString estimatedCost;
    QString downtimeMinutes;
    bool requiresFollowup = false;
};

// A blank work order saved `now` with the page's values; `requestedBy` is the signed-in user's name ("" for
// nobody).
EMWorkOrderModel record(const Fields &fields, const QString &requestedBy, const QDateTime &now);

// The start after a day is picked: that day at midnight.
QDateTime pickedStart(const QDate &day);

} // namespace MaintenanceScheduleRules
