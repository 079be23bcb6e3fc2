/*
 * Turns a stored work order into the texts of the edit form and back. opened() fills the form, the
 * choice functions build lists that include the value it shows, and applied() lays the form over a
 * copy of the order, so that whatever the form does not hold keeps its stored value. Optional JSON
 * values pass through woEditText on the way in and woEditNullable on the way out.
 */
#include "WorkOrderEditRules.h"

#include "core/models/EMPriorityLevel.h"
#include "features/EquipmentMaintenance/Model/StoredChoice.h"

#include <cmath>

namespace WorkOrderEditRules {

namespace {

// Used by both opened() and priorityChoices(), so the value on show is the same one the list is
// built around. shownStatus does this for the status.
QString shownPriority(const EMWorkOrderModel &order)
{
    return StoredChoice::shown(WorkOrderFormRules::priorityChoices(), order.priorityName,
                               QStringLiteral("Medium"));
}

QString shownStatus(const EMWorkOrderModel &order)
{
    return StoredChoice::shown(WorkOrderFormRules::statusChoices(), order.status, QStringLiteral("Open"));
}

// A missing value and a JSON null both show as empty text, so after an unchanged edit both are
// sent as no value.
QString woEditText(const std::optional<Json> &value)
{
    return value && !value->is_null() ? JsonUtil::anyAsText(*value) : QString();
}

// An emptied field clears what was stored; the record holds no value for null, as read from the server.
std::optional<Json> woEditNullable(const QString &text)
{
    // Text of blanks alone counts as emptied.
    Json value = WorkOrderFormRules::trimmedOrNull(text);
    return value.is_null() ? std::nullopt : std::optional(std::move(value));
}

std::optional<double> readActualCost(const QString &text)
{
    bool isNumber = false;
    const double cost = text.trimmed().toDouble(&isNumber);
    return isNumber && std::isfinite(cost) ? std::optional(cost) : std::nullopt;
}

} // namespace

Fields opened(const EMWorkOrderModel &order)
{
    // The inner braces fill the shared base by name; the values after them go by position and must
    // follow the order in which Fields declares its members.
    return Fields{{.place = order.place(),
                   .requestType = order.requestType().label(),
                   .priority = shownPriority(order),
                   .status = shownStatus(order),
                   .issueDescription = order.issueDescription,
                   .rootCause = woEditText(order.rootCause),
                   .correctiveAction = woEditText(order.correctiveAction),
                   .requestedBy = order.requestedBy,
                   .assignedTo = order.assignedTo,
                   .scheduledStart = order.scheduledStart,
                   .estimatedCost = QString::number(order.estimatedCost),
                   .downtime = QString::number(order.downtimeMinutes),
                   .requiresFollowup = order.requiresFollowup},
                  order.actualStart,
                  order.actualEnd,
                  woEditText(order.actualCost),
                  woEditText(order.closedBy),
                  order.sections};
}

bool isPreventive(const EMWorkOrderModel &order)
{
    return order.requestType() == EMRequestType::preventive;
}

QStringList requestTypeChoices(const EMWorkOrderModel &order)
{
    return isPreventive(order) ? EMRequestType::labels() : WorkOrderFormRules::requestTypeChoices();
}

QStringList priorityChoices(const EMWorkOrderModel &order)
{
    return StoredChoice::offered(WorkOrderFormRules::priorityChoices(), shownPriority(order));
}

QStringList statusChoices(const EMWorkOrderModel &order)
{
    return StoredChoice::offered(WorkOrderFormRules::statusChoices(), shownStatus(order));
}

std::optional<QString> actualCostError(const QString &text)
{
    // Blank text is tested first because readActualCost gives no value for it either, and an empty
    // cost is allowed.
    if (text.trimmed().isEmpty() || readActualCost(text))
        return std::nullopt;
    return WorkOrderFormRules::numberInvalid;
}

EMWorkOrderModel applied(const EMWorkOrderModel &order, const Fields &fields)
{
    using WorkOrderFormRules::readWholeNumber;
    QList<EmPMSectionModel> sections;
    // The size is read before the section is appended, so the first gets 0 + 1. Stored numbers 2,
    // 5, 5 become 1, 2, 3.
    for (const EmPMSectionModel &section : fields.sections)
        sections << section.copyWith({.sequence = sections.size() + 1});
    // fromName is asked only for a label known to be in the list; with any other text the stored
    // id is kept beside it.
    const bool levelChosen = EMPriorityLevel::labels().contains(fields.priority);
    // Empty and unreadable text both give no cost here; actualCostError is what tells them apart
    // for the form.
    const std::optional<double> actualCost = readActualCost(fields.actualCost);
    // The request type's id is derived from the chosen label, so the two go out as a matching
    // pair. An estimate or downtime that is not a whole number, "12.50" for one, counts as 0.
    EMWorkOrderModel sent = order.copyWith(
        {.sections = sections,
         .requestTypeId = QString::number(EMRequestType::fromName(fields.requestType).id()),
         .requestTypeName = fields.requestType,
         .priorityId = levelChosen ? EMPriorityLevel::fromName(fields.priority).id() : order.priorityId,
         .priorityName = fields.priority,
         .status = fields.status,
         .issueDescription = fields.issueDescription.trimmed(),
         .requestedBy = fields.requestedBy.trimmed(),
         .assignedTo = fields.assignedTo.trimmed(),
         .scheduledStart = fields.scheduledStart,
         .actualStart = fields.actualStart,
         .estimatedCost = readWholeNumber(fields.estimatedCost).value_or(0),
         .downtimeMinutes = readWholeNumber(fields.downtime).value_or(0),
         .requiresFollowup = fields.requiresFollowup});
    sent.setPlace(fields.place);
    // Set here, as copyWith keeps a value it is given none for.
    sent.rootCause = woEditNullable(fields.rootCause);
    sent.correctiveAction = woEditNullable(fields.correctiveAction);
    sent.closedBy = woEditNullable(fields.closedBy);
    // An empty end clears the stored one, which is why it is assigned directly.
    sent.actualEnd = fields.actualEnd;
    sent.actualCost = actualCost ? std::optional(Json(*actualCost)) : std::nullopt;
    return sent;
}

} // namespace WorkOrderEditRules
