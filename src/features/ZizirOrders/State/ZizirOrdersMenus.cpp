/*
 * Derives the page lists and drawer entries from tables that pair pages with menu codes. Both
 * tables are filtered through `mayViewOrderingMenu` on each call and nothing is cached, so a
 * caller that holds on to a list keeps the rights of that moment. The table order is the order of
 * the result.
 */
#include "ZizirOrdersMenus.h"

#include "core/CCommon.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"

#include <QStringList>

namespace {

bool mayViewOrderingMenu(const QString &menuCode)
{
    return CCommon::getUserProfileMenuAccessByMenuCode(menuCode, QStringLiteral("ORM")).canView();
}

} // namespace

QList<AppPage> PagesUtility::pagesListZizirOrders()
{
    using namespace Pages;
    // The order fixes the tab positions, so pages without a tab stay last. A page left out moves
    // the later ones up: without the manage page, the pending page is at 1 instead of 2.
    const std::pair<AppPage, QStringList> rules[] = {
        {AppPage::of<ZizirOrderMain>(), {"ORM_ORDER_MAIN_PAGE", "ORM_ORDERING_MAIN"}},
        {AppPage::of<ZizirOrderManage>(), {"ORM_ORDER_MANAGE_PAGE"}},
        {AppPage::of<ZizirOrderPending>(), {"ORM_ORDER_PENDING_PAGE"}},
        {AppPage::of<ZizirOrderShipped>(), {"ORM_ORDER_SHIPPED_PAGE"}},
        {AppPage::of<ZizirOrderProcessed>(), {"ORM_ORDER_COMPLETED_PAGE"}},
        {AppPage::of<ZizirOrderReturns>(), {"ORM_ORDER_RETURNED_PAGE"}},
        {AppPage::of<ZizirOrderCancellations>(), {"ORM_ORDER_CANCELLED_PAGE"}},
    };
    QList<AppPage> pages;
    for (const auto &[page, menuCodes] : rules) {
        // One viewable code is enough; the main page has two, and is still added once when both
        // are viewable.
        if (std::any_of(menuCodes.begin(), menuCodes.end(), mayViewOrderingMenu))
            pages << page;
    }
    return pages;
}

QList<AppPage> PagesUtility::pagesListZizirOrdering()
{
    // Appended behind the filtered pages so that their positions stay the same as in
    // `pagesListZizirOrders`.
    return pagesListZizirOrders() << AppPage::of<Pages::ZizirOrderAddNew>()
                                  << AppPage::of<Pages::ZizirOrderProductSearch>({});
}

QList<UserAppDrawerMenuModel> AppDrawerMenus::getSubListZizirOrdering()
{
    using namespace Pages;
    struct Rule {
        QString menuCode;
        // Lists the entry without asking for the right to its menu code.
        bool always;
        QString title;
        QString icon;
        AppPage page;
    };
    // The first two rows share a menu code, so the code alone does not identify an entry.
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
        // A profile that may view none of these codes still gets the clients entry.
        if (rule.always || mayViewOrderingMenu(rule.menuCode))
            entries << UserAppDrawerMenuModel{
                .menuCode = rule.menuCode, .title = rule.title, .icon = rule.icon, .page = rule.page};
    }
    return entries;
}
