#pragma once

#include "core/utils/Json.h"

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

} // namespace WorkOrderFormRules
