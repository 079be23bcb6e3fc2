#pragma once

class GatewaySim;

// The equipment-maintenance procedures (equipment, locations, rooms, their pickers, PM schedules, work
// orders and holidays) on the tables "em_equipment", "em_locations", "em_rooms", "em_pm_schedules",
// "em_work_orders" and "holidays". Names, counts and picture addresses are filled in when rows go out, so
// saves only keep what the client sent; pictures that saves bring are kept and served like the samples.
void registerEquipmentHandlers(GatewaySim &sim);
