#pragma once

#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "features/EquipmentMaintenance/State/WorkOrderFormRules.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The state and the record of the work-order edit form.
namespace WorkOrderEditRules {

// What the form holds, as typed and chosen: the fields it shares with the create form, then those only a
// stored order has.
struct Fields : WorkOrderFormRules::OrderFields {
    QDateTime actualStart;
    std::optional<QDateTime> actualEnd;
    QString actualCost;
    QString closedBy;
    QList<EmPMSectionModel> sections;
};

// The form as it opens on `order`: its type from "request_type_id"; its priority and status as the labels
// they name ignoring case, or as stored when they name none ("Medium", "Open" when empty).
Fields opened(const EMWorkOrderModel &order);

bool isPreventive(const EMWorkOrderModel &order);
// A preventive order shows all four types (the control stays disabled); others the three a person raises.
QStringList requestTypeChoices(const EMWorkOrderModel &order);
// The lists, with a stored value they do not hold after them, so it is sent back unless changed.
QStringList priorityChoices(const EMWorkOrderModel &order);
QStringList statusChoices(const EMWorkOrderModel &order);

// Empty (no cost) or a decimal number, blanks around it allowed.
std::optional<QString> actualCostError(const QString &text);

// `order` with the form's values: texts trimmed, emptied optional texts and cost as null, sections
// renumbered 1, 2, 3 … in list order. A priority outside the four levels goes back with its stored id.
EMWorkOrderModel applied(const EMWorkOrderModel &order, const Fields &fields);

} // namespace WorkOrderEditRules
