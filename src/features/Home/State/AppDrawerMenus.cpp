#include "AppDrawerMenus.h"

#include "PagesUtility.h"
#include "core/CCommon.h"
#include "core/session/UserSession.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/Home/Model/HomePages.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"

#include <QHash>

namespace {

bool mayView(const QString &menuCode, const QString &category)
{
    return CCommon::getUserProfileMenuAccessByMenuCode(menuCode, category).canView();
}

bool showsAnyOf(const QList<AppPage> &pages, const AppPage &onShow)
{
    return std::any_of(pages.begin(), pages.end(), [&](const AppPage &page) { return page.sameType(onShow); });
}

} // namespace

QList<UserAppDrawerMenuModel> AppDrawerMenus::mainAppDrawerList()
{
    using namespace Pages;
    QList<UserAppDrawerMenuModel> modules;
    if (mayView(QStringLiteral("CLM_MANAGE_CLIENTS"), QStringLiteral("CLM")))
        modules << UserAppDrawerMenuModel{.menuCode = QStringLiteral("CLM_MANAGE_CLIENTS"),
                                          .title = QStringLiteral("Manage Clients"),
                                          .icon = QStringLiteral("people"),
                                          .page = AppPage::of<ClientsList>(),
                                          .pages = PagesUtility::pagesListManageClients(),
                                          .subMenus = getSubListManageClients()};
    if (mayView(QStringLiteral("EQM_EQUIPMENT_MAINTENANCE"), QStringLiteral("EQM")))
        modules << UserAppDrawerMenuModel{.menuCode = QStringLiteral("EQM_EQUIPMENT_MAINTENANCE"),
                                          .title = QStringLiteral("Equipment Maintenance"),
                                          .icon = QStringLiteral("build"),
                                          .page = AppPage::of<EquipmentMaintenance>(),
                                          .pages = PagesUtility::pagesListEquipmentMaintenance(),
                                          .subMenus = subListEquipmentMainteanance()};
    if (mayView(QStringLiteral("ORF_ORDER_FULLFILLMENT"), QStringLiteral("ORF")))
        modules << UserAppDrawerMenuModel{.menuCode = QStringLiteral("ORF_ORDER_FULLFILLMENT"),
                                          .title = QStringLiteral("Order Fullfillment"),
                                          .icon = QStringLiteral("fire_truck"),
                                          .page = AppPage::of<OrderFulfillment>(),
                                          .pages = PagesUtility::pagesListOrderFullfillment(),
                                          .subMenus = {}};
    if (mayView(QStringLiteral("ORM_ORDERING_MAIN"), QStringLiteral("ORM")))
        modules << UserAppDrawerMenuModel{.menuCode = QStringLiteral("ORM_ORDERING_MAIN"),
                                          .title = QStringLiteral("Ordering"),
                                          .icon = QStringLiteral("shopping_bag"),
                                          .page = AppPage::of<ZizirOrderMain>(),
                                          .pages = PagesUtility::pagesListZizirOrdering(),
                                          .subMenus = getSubListZizirOrdering()};
    return modules;
}

QList<UserAppDrawerMenuModel> AppDrawerMenus::getSubListManageClients()
{
    QList<UserAppDrawerMenuModel> entries;
    if (mayView(QStringLiteral("CLM_CLIENT_LIST_PAGE"), QStringLiteral("CLM")))
        entries << UserAppDrawerMenuModel{.menuCode = QStringLiteral("CLM_CLIENT_LIST_PAGE"),
                                          .title = QStringLiteral("Client List"),
                                          .icon = QStringLiteral("people_outline"),
                                          .page = AppPage::of<Pages::ClientsList>()};
    return entries;
}

QList<UserAppDrawerMenuModel> AppDrawerMenus::subListEquipmentMainteanance()
{
    using namespace Pages;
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

QList<UserAppDrawerMenuModel> AppDrawerMenus::getSubListZizirOrdering()
{
    using namespace Pages;
    struct Rule {
        QString menuCode;
        bool always;
        QString title;
        QString icon;
        AppPage page;
    };
    const Rule rules[] = {
        {"ORM_ORDER_MANAGE_PAGE", false, "Manage Orders", "manage_history", AppPage::of<ZizirOrderManage>()},
        {"ORM_ORDER_MANAGE_PAGE", true, "ManageZizir Clients", "manage_history", AppPage::of<ClientsList>()},
        {"ORM_ORDER_PENDING_PAGE", false, "Pending Orders", "pin_drop", AppPage::of<ZizirOrderPending>()},
        {"ORM_ORDER_SHIPPED_PAGE", false, "Shipped Orders", "room_preferences_outlined",
         AppPage::of<ZizirOrderShipped>()},
        {"ORM_ORDER_COMPLETED_PAGE", false, "Completed Orders", "adf_scanner_outlined",
         AppPage::of<ZizirOrderProcessed>()},
    };
    QList<UserAppDrawerMenuModel> entries;
    for (const Rule &rule : rules) {
        if (rule.always || mayView(rule.menuCode, QStringLiteral("ORM")))
            entries << UserAppDrawerMenuModel{
                .menuCode = rule.menuCode, .title = rule.title, .icon = rule.icon, .page = rule.page};
    }
    return entries;
}

QList<UserAppDrawerMenuModel> AppDrawerMenus::drawerModules(const QList<UserAppDrawerMenuModel> &modules)
{
    QHash<QString, const UserAppDrawerMenuModel *> byCode;
    for (const UserAppDrawerMenuModel &module : modules)
        byCode.insert(module.menuCode, &module);
    QList<UserAppDrawerMenuModel> rows;
    for (const QString &code : UserSession::current().menuCodesWithView()) {
        if (const UserAppDrawerMenuModel *module = byCode.value(code))
            rows << *module;
    }
    return rows;
}

QList<DrawerRow> drawerRows(const QList<UserAppDrawerMenuModel> &drawerModules, const AppPage &onShow)
{
    using Kind = DrawerRow::Kind;
    QList<DrawerRow> rows;
    rows << DrawerRow{.kind = Kind::SectionLabel, .title = QStringLiteral("NAVIGATION")};
    const bool home = onShow.is<Pages::HomePage>() || onShow.is<Pages::BarCodeScanPage>() ||
                      onShow.is<Pages::MyActivityList>();
    rows << DrawerRow{.kind = Kind::Home,
                      .title = QStringLiteral("Home"),
                      .icon = QStringLiteral("home"),
                      .selected = home,
                      .bold = true};
    for (const UserAppDrawerMenuModel &module : drawerModules) {
        const bool open = showsAnyOf(module.pages, onShow);
        rows << DrawerRow{.kind = Kind::Module,
                          .title = module.title,
                          .icon = module.icon,
                          .selected = open,
                          .trailing = open ? DrawerRow::Trailing::ChevronUp : DrawerRow::Trailing::ChevronRight,
                          .entry = module};
        if (!open)
            continue;
        for (const UserAppDrawerMenuModel &sub : module.subMenus)
            rows << DrawerRow{.kind = Kind::SubEntry,
                              .title = sub.title,
                              .icon = sub.icon,
                              .selected = sub.page.sameType(onShow),
                              .entry = sub};
    }
    return rows;
}
