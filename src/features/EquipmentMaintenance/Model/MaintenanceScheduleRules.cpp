/*
 * Checks the texts typed for a work order and builds the record from them. Checking and saving
 * read numbers with the same PmScheduleFormRules::readDuration, so both agree on what a number is.
 * Building reports no error and takes an unreadable number as 0, so the checks have to run first.
 */
#include "MaintenanceScheduleRules.h"

#include "PmScheduleFormRules.h"

namespace MaintenanceScheduleRules {

namespace {

std::optional<QString> maintenanceEmptyError(const QString &text, const QString &message)
{
    return text.isEmpty() ? std::optional(message) : std::nullopt;
}

qint64 maintenanceWholeNumber(const QString &text)
{
    return PmScheduleFormRules::readDuration(text).value_or(0);
}

} // namespace

std::optional<QString> workOrderNumberError(const QString &text)
{
    return maintenanceEmptyError(text, QStringLiteral("Enter WO number"));
}

std::optional<QString> issueError(const QString &text)
{
    return maintenanceEmptyError(text, QStringLiteral("Enter issue description"));
}

std::optional<QString> equipmentIdError(const QString &text)
{
    // Text that is no number and a typed 0 both come to 0 here and are refused together; "-5"
    // passes.
    if (PmScheduleFormRules::readDuration(text).value_or(0) == 0)
        return QStringLiteral("Enter a valid Equipment ID");
    return std::nullopt;
}

std::optional<QString> wholeNumberError(const QString &text)
{
    return PmScheduleFormRules::durationError(text);
}

EMWorkOrderModel record(const Fields &fields, const QString &requestedBy, const QDateTime &now)
{
    return EMWorkOrderModel::empty(now).copyWith({
        .workOrderNumber = fields.workOrderNumber,
        .equipmentId = maintenanceWholeNumber(fields.equipmentId),
        .issueDescription = fields.issueDescription,
        .requestedBy = requestedBy,
        .assignedTo = fields.assignedTo,
        .createdDate = now,
        .scheduledStart = fields.scheduledStart,
        .estimatedCost = maintenanceWholeNumber(fields.estimatedCost),
        .downtimeMinutes = maintenanceWholeNumber(fields.downtimeMinutes),
        .requiresFollowup = fields.requiresFollowup,
    });
}

QDateTime pickedStart(const QDate &day)
{
    // Any time of day chosen earlier is lost, and a day that is not valid gives a start that is
    // not valid.
    return QDateTime(day, QTime(0, 0));
}

} // namespace MaintenanceScheduleRules
