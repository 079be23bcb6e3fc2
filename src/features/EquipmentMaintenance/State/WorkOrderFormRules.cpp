/*
 * Supplies the choices, checks and conversions behind the work-order forms. A check returns the
 * error text, or no value when the input is fine. Checks and records read numbers through the same
 * readWholeNumber, so a text that passes wholeNumberError is stored as the number it was checked
 * as. opening() gives the first contents of a new form and newWorkOrder() makes the record from
 * what it holds at the end.
 */
#include "WorkOrderFormRules.h"

#include "core/models/EMPriorityLevel.h"
#include "features/EquipmentMaintenance/Model/EMRequestType.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormRules.h"

namespace WorkOrderFormRules {

QStringList requestTypeChoices()
{
    QStringList choices;
    // Filtering the full set keeps its order, and a type added there is offered here too.
    for (const EMRequestType &type : EMRequestType::values())
        if (type.value() != EMRequestType::preventive)
            choices << type.label();
    return choices;
}

QStringList priorityChoices()
{
    return EMPriorityLevel::labels();
}

QStringList statusChoices()
{
    // The chosen text itself is stored as the status, so rewording a label changes what is saved.
    return {QStringLiteral("Open"), QStringLiteral("In Progress"), QStringLiteral("On Hold"),
            QStringLiteral("Completed"), QStringLiteral("Closed")};
}

std::optional<QString> issueError(const QString &text)
{
    return PmScheduleFormRules::requiredError(text, issueMissing);
}

std::optional<QString> requiredError(const QString &text)
{
    return PmScheduleFormRules::requiredError(text, fieldRequired);
}

std::optional<qint64> readWholeNumber(const QString &text)
{
    return PmScheduleFormRules::readDuration(text);
}

std::optional<QString> wholeNumberError(const QString &text)
{
    // The test is for having a value, not for its size: "0" passes, while "12.50" gives the error.
    return readWholeNumber(text) ? std::nullopt : std::optional(numberInvalid);
}

Json trimmedOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    // "  " becomes null and " worn belt " becomes "worn belt".
    return trimmed.isEmpty() ? Json(nullptr) : Json(JsonUtil::toStd(trimmed));
}

OrderFields opening(const QDateTime &now, const QString &userName)
{
    // Fields not named here start empty, and follow-up starts as false.
    return OrderFields{.priority = QStringLiteral("Medium"),
                       .requestedBy = userName,
                       .scheduledStart = now,
                       .estimatedCost = QStringLiteral("0"),
                       .downtime = QStringLiteral("0")};
}

EMWorkOrderModel newWorkOrder(const OrderFields &fields, const QDateTime &now, qint64 userId,
                              const QString &userName)
{
    // Starts from an empty record dated now, so whatever is not listed keeps that record's value.
    // Ids are looked up from the chosen labels, and a cost or downtime that cannot be read becomes
    // 0.
    EMWorkOrderModel order = EMWorkOrderModel::empty(now).copyWith(
        {.requestTypeId = QString::number(EMRequestType::fromName(fields.requestType).id()),
         .requestTypeName = fields.requestType,
         .priorityId = EMPriorityLevel::fromName(fields.priority).id(),
         .priorityName = fields.priority,
         .status = fields.status,
         .issueDescription = fields.issueDescription.trimmed(),
         .rootCause = trimmedOrNull(fields.rootCause),
         .correctiveAction = trimmedOrNull(fields.correctiveAction),
         .requestedBy = fields.requestedBy.trimmed(),
         .assignedTo = fields.assignedTo.trimmed(),
         .scheduledStart = fields.scheduledStart,
         .estimatedCost = readWholeNumber(fields.estimatedCost).value_or(0),
         .downtimeMinutes = readWholeNumber(fields.downtime).value_or(0),
         .requiresFollowup = fields.requiresFollowup,
         .createdById = userId,
         .createdBy = userName});
    order.setPlace(fields.place);
    return order;
}

} // namespace WorkOrderFormRules
