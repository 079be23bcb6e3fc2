#include "PagesUtility.h"

#include "core/CCommon.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/Home/Model/HomePages.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"

#include <QStringList>

namespace {

bool mayViewOrdering(const QStringList &menuCodes)
{
    return std::any_of(menuCodes.begin(), menuCodes.end(), [](const QString &code) {
        return CCommon::getUserProfileMenuAccessByMenuCode(code, QStringLiteral("ORM")).canView();
    });
}

} // namespace

const Provider<PageListMainMenu> pageListMainMenuProvider{
    "pageListMainMenu", [](ProviderContainer &) { return std::make_unique<PageListMainMenu>(); },
    ProviderLifetime::KeepAlive};

PageListMainMenu::PageListMainMenu()
    : StateNotifier({AppPage::of<Pages::HomePage>(), AppPage::of<Pages::BarCodeScanPage>(),
                     AppPage::of<Pages::TagScannerPage>()})
{
}

const QList<AppPage> &PagesUtility::pageListMainMenu()
{
    return ProviderContainer::current().read(pageListMainMenuProvider).state();
}

QList<AppPage> PagesUtility::pagesListZizirOrders()
{
    using namespace Pages;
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
        if (mayViewOrdering(menuCodes))
            pages << page;
    }
    return pages;
}

QList<AppPage> PagesUtility::pagesListZizirOrdering()
{
    return pagesListZizirOrders() << AppPage::of<Pages::ZizirOrderAddNew>()
                                  << AppPage::of<Pages::ZizirOrderProductSearch>({});
}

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

QList<AppPage> PagesUtility::pagesListOrderFullfillment()
{
    return {AppPage::of<Pages::OrderFulfillment>()};
}

QList<AppPage> PagesUtility::pagesListManageClients()
{
    return {AppPage::of<Pages::ClientsList>(), AppPage::of<Pages::ClientAddEdit>()};
}
