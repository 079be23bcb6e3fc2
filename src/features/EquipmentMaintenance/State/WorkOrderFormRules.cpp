#include "WorkOrderFormRules.h"

#include "core/models/EMPriorityLevel.h"
#include "features/EquipmentMaintenance/Model/EMRequestType.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormRules.h"

namespace WorkOrderFormRules {

QStringList requestTypeChoices()
{
    QStringList choices;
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
    return readWholeNumber(text) ? std::nullopt : std::optional(numberInvalid);
}

Json trimmedOrNull(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? Json(nullptr) : Json(JsonUtil::toStd(trimmed));
}

} // namespace WorkOrderFormRules
