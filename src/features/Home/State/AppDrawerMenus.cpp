/*
 * Turns the profile's rights into the entries that lead to the modules, in three steps that feed
 * one another. First the viewable modules are built in a fixed order, then they are put in the
 * order of the session's menu codes, and last they are flattened into drawer rows for the page on
 * show. The menu code links the first two steps, and the page types in a module's list decide in
 * the third which module is open. Nothing is stored here: the functions return new lists.
 */
#include "AppDrawerMenus.h"

#include "core/CCommon.h"
#include "core/session/UserSession.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/EquipmentMaintenanceMenus.h"
#include "features/Home/Model/HomePages.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/ManageClients/State/ManageClientsMenus.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/ZizirOrdersMenus.h"

#include <QHash>

namespace {

// Looks up the right by code and category together, so both strings must match the rights data
// exactly, including unusual spellings.
bool mayView(const QString &menuCode, const QString &category)
{
    return CCommon::getUserProfileMenuAccessByMenuCode(menuCode, category).canView();
}

// An empty list gives false, so a module without pages is not shown as open.
bool showsAnyOf(const QList<AppPage> &pages, const AppPage &onShow)
{
    return std::any_of(pages.begin(), pages.end(), [&](const AppPage &page) { return page.sameType(onShow); });
}

} // namespace

// Each module is tested on its own and left out when it may not be viewed, so positions are not
// fixed: a profile with rights to clients and ordering alone gets Manage Clients at 0 and Ordering
// at 1. `page` is where a tap on the module leads, while `pages` lists the page types that count
// as being inside it.
QList<UserAppDrawerMenuModel> AppDrawerMenus::mainAppDrawerList()
{
    using namespace Pages;
    QList<UserAppDrawerMenuModel> modules;
    // The code in the test and the one in the entry must stay equal, here and in the blocks below:
    // drawerModules() finds an entry again by its menuCode.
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
    // This module has no sub-entries, so when it is open the drawer shows its row alone.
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

QList<UserAppDrawerMenuModel> AppDrawerMenus::drawerModules(const QList<UserAppDrawerMenuModel> &modules)
{
    // Holds pointers into `modules`, which stay valid because that list is not changed during the
    // call. Were two modules to share a code, the later one would replace the earlier.
    QHash<QString, const UserAppDrawerMenuModel *> byCode;
    for (const UserAppDrawerMenuModel &module : modules)
        byCode.insert(module.menuCode, &module);
    QList<UserAppDrawerMenuModel> rows;
    // The session's codes set the order, and a code without a module gives a null pointer and is
    // skipped. With modules A and B and the codes B, X, A, B, the result is B, A, B.
    for (const QString &code : UserSession::current().menuCodesWithView()) {
        if (const UserAppDrawerMenuModel *module = byCode.value(code))
            rows << *module;
    }
    return rows;
}

// Flattens the tree into one list, where a sub-entry belongs to the nearest module row above it.
// The rows are derived anew from the page on show, so no open or closed state has to be kept.
QList<DrawerRow> drawerRows(const QList<UserAppDrawerMenuModel> &drawerModules, const AppPage &onShow)
{
    using Kind = DrawerRow::Kind;
    QList<DrawerRow> rows;
    rows << DrawerRow{.kind = Kind::SectionLabel, .title = QStringLiteral("NAVIGATION")};
    // The barcode scanner and the activity list have no row of their own here, so they highlight
    // Home.
    const bool home = onShow.is<Pages::HomePage>() || onShow.is<Pages::BarCodeScanPage>() ||
                      onShow.is<Pages::MyActivityList>();
    rows << DrawerRow{.kind = Kind::Home,
                      .title = QStringLiteral("Home"),
                      .icon = QStringLiteral("home"),
                      .selected = home,
                      .bold = true};
    for (const UserAppDrawerMenuModel &module : drawerModules) {
        // One test decides the highlight, the direction of the chevron and whether sub-entries
        // follow. Modules are tested separately, so a page type listed by two of them opens both.
        const bool open = showsAnyOf(module.pages, onShow);
        rows << DrawerRow{.kind = Kind::Module,
                          .title = module.title,
                          .icon = module.icon,
                          .selected = open,
                          .trailing = open ? DrawerRow::Trailing::ChevronUp : DrawerRow::Trailing::ChevronRight,
                          .entry = module};
        if (!open)
            continue;
        // The module can be open with no sub-entry highlighted, namely when the page on show is in
        // its `pages` but is not the target of a sub-entry.
        for (const UserAppDrawerMenuModel &sub : module.subMenus)
            rows << DrawerRow{.kind = Kind::SubEntry,
                              .title = sub.title,
                              .icon = sub.icon,
                              .selected = sub.page.sameType(onShow),
                              .entry = sub};
    }
    return rows;
}
