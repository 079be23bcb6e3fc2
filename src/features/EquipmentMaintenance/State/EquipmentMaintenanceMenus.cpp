/*
 * Builds the module's page list and its drawer entries, afresh on each call. The two are linked:
 * the first drawer entry carries the whole page list, while the others name only their own page.
 * Order matters in both, since pages are addressed by position and entries are returned in the
 * sequence written.
 */
#include "EquipmentMaintenanceMenus.h"

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

// Positions count from 0, so EquipmentMaintenance is 0 and EmHolidayManage is 13. Inserting or
// removing a page shifts those after it: dropping the two repeats would move EmHolidayManage to
// 11.
QList<AppPage> PagesUtility::pagesListEquipmentMaintenance()
{
    using namespace Pages;
    // Positions 11 and 12 repeat 6 and 7, so a search by type finds 6 and 7.
    return {AppPage::of<EquipmentMaintenance>(), AppPage::of<EmWorkOrderMain>(),
            AppPage::of<EMEquipments>(),         AppPage::of<EMMaintenanceSchedule>(),
            AppPage::of<EmEquipmentAdd>(),       AppPage::of<EmLocationManage>(),
            AppPage::of<EmLocationView>(),       AppPage::of<EmLocationAdd>(),
            AppPage::of<EmRoomManage>(),         AppPage::of<EmRoomEdit>(),
            AppPage::of<EmRoomAddnew>(),         AppPage::of<EmLocationView>(),
            AppPage::of<EmLocationAdd>(),        AppPage::of<EmHolidayManage>()};
}

QList<UserAppDrawerMenuModel> AppDrawerMenus::subListEquipmentMainteanance()
{
    using namespace Pages;
    // EmPMScheduleManage and EmWorkOrderBatch are opened from here but have no position in
    // pagesListEquipmentMaintenance(), so a search by type in that list does not find them.
    return {
        {.menuCode = QStringLiteral("EQM_EM_LOCATION_MANAGE"),
         .title = QStringLiteral("Manage Locations"),
         .icon = QStringLiteral("pin_drop"),
         .page = AppPage::of<EmLocationManage>(),
         .pages = PagesUtility::pagesListEquipmentMaintenance()},
        {.menuCode = QStringLiteral("EQM_EM_ROOMS_MANAGE"),
         .title = QStringLiteral("Manage Rooms"),
         .icon = QStringLiteral("room_preferences_outlined"),
         .page = AppPage::of<EmRoomManage>()},
        {.menuCode = QStringLiteral("EQM_EM_PM_MANAGE"),
         .title = QStringLiteral("Preventive Maintenance"),
         .icon = QStringLiteral("event_repeat_outlined"),
         .page = AppPage::of<EmPMScheduleManage>()},
        {.menuCode = QStringLiteral("EQM_EM_WORK_ORDER_GENERATE"),
         .title = QStringLiteral("Generate Work Orders"),
         .icon = QStringLiteral("playlist_add_check"),
         .page = AppPage::of<EmWorkOrderBatch>()},
        {.menuCode = QStringLiteral("EQM_EM_EQUIPMENT_MANAGE"),
         .title = QStringLiteral("Equipments"),
         .icon = QStringLiteral("adf_scanner_outlined"),
         .page = AppPage::of<EMEquipments>()},
        {.menuCode = QStringLiteral("EQM_EM_HOLIDAY_MANAGE"),
         .title = QStringLiteral("Holiday Calendar"),
         .icon = QStringLiteral("beach_access_outlined"),
         .page = AppPage::of<EmHolidayManage>()},
    };
}
