#pragma once

#include "core/navigation/AppPage.h"
#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"

#include <QWidget>

// The tabs of the equipment detail panel. Each list tab watches its per-equipment provider while it
// lives: a turning ring while it loads, the failure text ("Failed to load ...") in the error colour, the
// empty text in the muted colour, else a list of rows (a status bar, title, subtitle, chevron); a tap on a
// row opens the record's page.
namespace EquipmentTabs {

QWidget *workOrders(qint64 equipmentId, const AppPage &returnTo);
QWidget *schedules(const EmEquipmentModel &equipment, const AppPage &returnTo);
// A tab with nothing to list: the message centred in the muted colour.
QWidget *emptyTab(const QString &message);
// The new schedule fixed to the equipment, its location and its room.
AppPage scheduleAddPage(const EmEquipmentModel &equipment, const AppPage &returnTo);

} // namespace EquipmentTabs
