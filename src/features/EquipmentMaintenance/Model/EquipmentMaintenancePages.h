#pragma once

#include "EmEquipmentModel.h"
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
struct EmLocationView {
    static constexpr auto pageName = "EmLocationView";
    std::optional<AppPage> returnPage;
};
struct EmLocationAdd {
    static constexpr auto pageName = "EmLocationAdd";
    std::optional<AppPage> returnPage;
};
struct EmRoomManage {
    static constexpr auto pageName = "EmRoomManage";
};
struct EmRoomEdit {
    static constexpr auto pageName = "EmRoomEdit";
    std::optional<AppPage> returnPage;
};
struct EmRoomAddnew {
    static constexpr auto pageName = "EmRoomAddnew";
    std::optional<AppPage> returnPage;
    int value = 0;
};
struct EmHolidayManage {
    static constexpr auto pageName = "EmHolidayManage";
};
struct EmPMScheduleManage {
    static constexpr auto pageName = "EmPMScheduleManage";
    int value = 0;
};
// "Generate Work Orders".
struct EmWorkOrderBatch {
    static constexpr auto pageName = "EmWorkOrderBatch";
};

} // namespace Pages
