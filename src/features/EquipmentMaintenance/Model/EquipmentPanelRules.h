#pragma once

#include "EmElectricalSpecsModel.h"
#include "EmEquipmentModel.h"
#include "EmMechanicalSpecsModel.h"
#include "core/models/DetailRow.h"

#include <QColor>
#include <QList>
#include <QString>

struct AppColorScheme;

// What the equipment detail panel shows of a record: its labelled rows, each only under its condition,
// and the colour of a work order's status.
namespace EquipmentPanelRules {

using DetailRow = ::DetailRow;

// "Name" ... "Date Created"; rows with an empty value are left out.
QList<DetailRow> details(const EmEquipmentModel &record);
// "VFD" always; the other rows only for a positive number or a plug type.
QList<DetailRow> electrical(const EmElectricalSpecsModel &spec);
QList<DetailRow> mechanical(const EmMechanicalSpecsModel &spec);

// Compared without regard to case and nothing else: "open" the error colour, "in progress" the primary,
// "closed" and "completed" green, anything else the outline colour.
QColor woStatusColor(const QString &status, const AppColorScheme &colors);
inline const QColor doneGreen{0x2e, 0x7d, 0x32};

} // namespace EquipmentPanelRules
