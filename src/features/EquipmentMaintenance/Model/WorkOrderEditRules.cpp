/*
 * Converts between a stored work order and the text of its edit form. opened() fills the form's
 * fields from an order, the choice functions give the drop-down labels, actualCostError() judges
 * typed text, and applied() builds the order to send from the original order and the edited
 * fields. Nothing is kept between calls, so the caller holds both the original order and the
 * fields. Priority and status pass through the same helpers for the opened value and for the
 * choices, so the value a form opens with is among the choices offered.
 */
#include "WorkOrderEditRules.h"

#include "PmScheduleFormRules.h"
#include "StoredChoice.h"
#include "core/models/EMPriorityLevel.h"

#include <cmath>

namespace WorkOrderEditRules {

namespace {

const QStringList woEditStatuses{QStringLiteral("Open"), QStringLiteral("In Progress"),
                                 QStringLiteral("On Hold"), QStringLiteral("Completed"),
                                 QStringLiteral("Closed")};

// An empty priority name opens as "Medium"; one that matches no label is shown just as it was
// stored.
QString shownPriority(const EMWorkOrderModel &order)
{
    return StoredChoice::shown(EMPriorityLevel::labels(), order.priorityName, QStringLiteral("Medium"));
}

// A stored "on hold" is shown as "On Hold", an empty status as "Open", and a status outside the
// list as its own text.
QString shownStatus(const EMWorkOrderModel &order)
{
    return StoredChoice::shown(woEditStatuses, order.status, QStringLiteral("Open"));
}

// An absent value and a JSON null both open as empty text, which trimmedOrNull turns into no value
// on the way back.
QString woEditText(const std::optional<Json> &value)
{
    return value && !value->is_null() ? JsonUtil::anyAsText(*value) : QString();
}

// An emptied field clears what was stored.
std::optional<Json> trimmedOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(Json(JsonUtil::toStd(trimmed)));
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
    return Fields{.locationId = order.locationId,
                  .locationName = order.locationName,
                  .roomId = order.roomId,
                  .roomName = order.roomName,
                  .equipmentId = order.equipmentId,
                  .requestType = order.requestType().label(),
                  .priority = shownPriority(order),
                  .status = shownStatus(order),
                  .issueDescription = order.issueDescription,
                  .requestedBy = order.requestedBy,
                  .assignedTo = order.assignedTo,
                  .scheduledStart = order.scheduledStart,
                  .actualStart = order.actualStart,
                  .actualEnd = order.actualEnd,
                  .estimatedCost = QString::number(order.estimatedCost),
                  .actualCost = woEditText(order.actualCost),
                  .downtime = QString::number(order.downtimeMinutes),
                  .requiresFollowup = order.requiresFollowup,
                  .rootCause = woEditText(order.rootCause),
                  .correctiveAction = woEditText(order.correctiveAction),
                  .closedBy = woEditText(order.closedBy),
                  .sections = order.sections};
}

bool isPreventive(const EMWorkOrderModel &order)
{
    return order.requestType() == EMRequestType::preventive;
}

QStringList requestTypeChoices(const EMWorkOrderModel &order)
{
    QStringList labels = EMRequestType::labels();
    // Preventive stays among the choices only for an order that already is preventive, so the list
    // cannot turn another order into one but still holds the order's own type.
    if (!isPreventive(order))
        labels.removeAll(EMRequestType(EMRequestType::preventive).label());
    return labels;
}

QStringList priorityChoices(const EMWorkOrderModel &order)
{
    return StoredChoice::offered(EMPriorityLevel::labels(), shownPriority(order));
}

QStringList statusChoices(const EMWorkOrderModel &order)
{
    return StoredChoice::offered(woEditStatuses, shownStatus(order));
}

// Returns the message to show, or nothing when the text is acceptable. Blank text is acceptable
// and means no actual cost; "abc" is not.
std::optional<QString> actualCostError(const QString &text)
{
    if (text.trimmed().isEmpty() || readActualCost(text))
        return std::nullopt;
    return PmScheduleFormRules::durationInvalid;
}

EMWorkOrderModel applied(const EMWorkOrderModel &order, const Fields &fields)
{
    using PmScheduleFormRules::readDuration;
    // Sections are renumbered from 1 in the order the form holds them, so sequences 4, 7, 9 become
    // 1, 2, 3 and gaps left by removed or moved sections close.
    QList<EmPMSectionModel> sections;
    for (const EmPMSectionModel &section : fields.sections)
        sections << section.copyWith({.sequence = sections.size() + 1});
    // A priority outside the labels can only be matched to the id the order already has, so that
    // id is kept beside the name; a label takes its own id.
    const bool levelChosen = EMPriorityLevel::labels().contains(fields.priority);
    const std::optional<double> actualCost = readActualCost(fields.actualCost);
    EMWorkOrderModel sent = order.copyWith(
        {.equipmentId = fields.equipmentId,
         .locationId = fields.locationId,
         .locationName = fields.locationName,
         .roomId = fields.roomId,
         .roomName = fields.roomName,
         .sections = sections,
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
         .estimatedCost = readDuration(fields.estimatedCost).value_or(0),
         .downtimeMinutes = readDuration(fields.downtime).value_or(0),
         .requiresFollowup = fields.requiresFollowup});
    // Set here, as copyWith keeps a value it is given none for.
    sent.rootCause = trimmedOrNull(fields.rootCause);
    sent.correctiveAction = trimmedOrNull(fields.correctiveAction);
    sent.closedBy = trimmedOrNull(fields.closedBy);
    sent.actualEnd = fields.actualEnd;
    // Blank and unreadable text both end as no cost here, so a caller must ask actualCostError
    // first if a mistyped cost is not to clear the stored one.
    sent.actualCost = actualCost ? std::optional(Json(*actualCost)) : std::nullopt;
    return sent;
}

} // namespace WorkOrderEditRules
