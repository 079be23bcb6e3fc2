#pragma once

#include "core/utils/Json.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "features/EquipmentMaintenance/Model/EmPlace.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The choices and checks that the work-order create and edit forms share.
namespace WorkOrderFormRules {

inline const QString issueMissing = QStringLiteral("Please describe the issue");
inline const QString fieldRequired = QStringLiteral("Required");
inline const QString numberInvalid = QStringLiteral("Enter a valid number");

// "Corrective", "Predictive", "Emergency": preventive orders come only from their schedules.
QStringList requestTypeChoices();
// "Low", "Medium", "High", "Critical".
QStringList priorityChoices();
// "Open", "In Progress", "On Hold", "Completed", "Closed".
QStringList statusChoices();

// "Please describe the issue" for an empty or blank Issue Description.
std::optional<QString> issueError(const QString &text);
// "Required" for an empty or blank Requested By or Assigned To.
std::optional<QString> requiredError(const QString &text);
// A whole number: an optional sign and digits, blanks around them allowed ("12.50" is not one).
std::optional<qint64> readWholeNumber(const QString &text);
// "Enter a valid number" for a cost or downtime that is not a whole number.
std::optional<QString> wholeNumberError(const QString &text);
// The text trimmed; null when nothing is left.
Json trimmedOrNull(const QString &text);

// What both work-order forms hold, as typed and chosen: the place, the details, the schedule and the costs.
struct OrderFields {
    EmPlace place;
    QString requestType;
    QString priority;
    QString status;
    QString issueDescription;
    QString rootCause;
    QString correctiveAction;
    QString requestedBy;
    QString assignedTo;
    QDateTime scheduledStart;
    QString estimatedCost;
    QString downtime;
    bool requiresFollowup = false;
};
// The create form as it opens: "Medium", requested by the signed-in user (`userName`), starting `now`, no
// cost and no downtime; the first request type and status.
OrderFields opening(const QDateTime &now, const QString &userName);
// A new hand-made work order, created now by the user (`userId` 0 when nobody is signed in): no procedure,
// nothing closed yet, optional texts null when left empty.
EMWorkOrderModel newWorkOrder(const OrderFields &fields, const QDateTime &now, qint64 userId,
                              const QString &userName);

} // namespace WorkOrderFormRules
