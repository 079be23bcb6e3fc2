#pragma once

#include "EMWorkOrderModel.h"
#include "EmEquipmentModel.h"
#include "EmLocationModel.h"
#include "EmPMScheduleModel.h"
#include "EmRoomModel.h"
#include "core/navigation/AppPage.h"

#include <optional>

// The equipment-maintenance screens, as page values (see AppPage). `returnPage` is the page a form or a
// view goes back to; none where the opener gives none.
namespace Pages {

// The module's home grid.
struct EquipmentMaintenance {
    static constexpr auto pageName = "EquipmentMaintenance";
};
struct EmWorkOrderMain {
    static constexpr auto pageName = "EmWorkOrderMain";
};
struct EMEquipments {
    static constexpr auto pageName = "EMEquipments";
};
struct EMMaintenanceSchedule {
    static constexpr auto pageName = "EMMaintenanceSchedule";
};
struct EmEquipmentAdd {
    static constexpr auto pageName = "EmEquipmentAdd";
    std::optional<AppPage> returnPage;
};
// Edits a copy of `record`; a save shows a new equipment list whatever `returnPage` is.
struct EmEquipmentEdit {
    static constexpr auto pageName = "EmEquipmentEdit";
    std::optional<AppPage> returnPage;
    EmEquipmentModel record;
};
struct EmLocationManage {
    static constexpr auto pageName = "EmLocationManage";
};
// One location on a page of its own; empty without a location (the page list's instance).
struct EmLocationView {
    static constexpr auto pageName = "EmLocationView";
    std::optional<AppPage> returnPage;
    std::optional<EmLocationModel> location;
};
struct EmLocationAdd {
    static constexpr auto pageName = "EmLocationAdd";
    std::optional<AppPage> returnPage;
};
struct EmRoomManage {
    static constexpr auto pageName = "EmRoomManage";
};
// Edits a copy of `room`; empty without one (the page list's instance). A save shows a new room list.
struct EmRoomEdit {
    static constexpr auto pageName = "EmRoomEdit";
    std::optional<AppPage> returnPage;
    std::optional<EmRoomModel> room;
};
struct EmRoomAddnew {
    static constexpr auto pageName = "EmRoomAddnew";
    std::optional<AppPage> returnPage;
};
// Edits a copy of `location`; a save shows a new location list.
struct EmLocationEdit {
    static constexpr auto pageName = "EmLocationEdit";
    std::optional<AppPage> returnPage;
    EmLocationModel location;
};
// One room on a page of its own.
struct EmRoomView {
    static constexpr auto pageName = "EmRoomView";
    EmRoomModel room;
};
struct EmHolidayManage {
    static constexpr auto pageName = "EmHolidayManage";
};
struct EmHolidayAdd {
    static constexpr auto pageName = "EmHolidayAdd";
    std::optional<AppPage> returnPage;
};
// The schedule list; the details page returns to one that selects its schedule.
struct EmPMScheduleManage {
    static constexpr auto pageName = "EmPMScheduleManage";
    std::optional<qint64> selectedId;
};
// "Generate Work Orders".
struct EmWorkOrderBatch {
    static constexpr auto pageName = "EmWorkOrderBatch";
};

// One piece of equipment on a page of its own.
struct EmEquipmentView {
    static constexpr auto pageName = "EmEquipmentView";
    std::optional<AppPage> returnPage;
    EmEquipmentModel equipment;
};
// What a new work order or schedule is fixed to: 0 and "" for what is not.
struct EmWorkOrderCreate {
    static constexpr auto pageName = "EmWorkOrderCreate";
    EmPlace place;
};
struct EmPMScheduleAdd {
    static constexpr auto pageName = "EmPMScheduleAdd";
    EmPlace place;
    std::optional<AppPage> returnPage;
};
struct EmWorkOrderView {
    static constexpr auto pageName = "EmWorkOrderView";
    std::optional<AppPage> returnPage;
    EMWorkOrderModel workOrder;
};
// Edits a copy of `workOrder`; a save or a cancel shows its details with `returnPage`.
struct EmWorkOrderEdit {
    static constexpr auto pageName = "EmWorkOrderEdit";
    std::optional<AppPage> returnPage;
    EMWorkOrderModel workOrder;
};
struct EmPMScheduleView {
    static constexpr auto pageName = "EmPMScheduleView";
    EmPMScheduleModel schedule;
    std::optional<AppPage> returnPage;
};
// Edits a copy of `schedule`; a save or a cancel shows its details with `returnPage`.
struct EmPMScheduleEdit {
    static constexpr auto pageName = "EmPMScheduleEdit";
    EmPMScheduleModel schedule;
    std::optional<AppPage> returnPage;
};

} // namespace Pages
