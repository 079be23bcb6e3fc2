// The page lists, menu lists, drawer rows and the shell's navigation, as values: the profiles of the
// gateway stand-in sign in over HTTPS and the lists are read without a window.

#include "ClientFixture.h"
#include "SampleProfiles.h"
#include "TestUtils.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/EquipmentMaintenanceMenus.h"
#include "features/Home/Model/HomePages.h"
#include "features/Home/State/AppDrawerMenus.h"
#include "features/Home/State/MenuListProvider.h"
#include "features/Home/State/PagesUtility.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/ManageClients/State/ManageClientsMenus.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/BhgOrderListProviders.h"
#include "features/ZizirOrders/State/SelectedZizirOrderPage.h"
#include "features/ZizirOrders/State/ZizirOrdersMenus.h"

using TestUtils::await;

namespace {

using namespace SampleProfiles;

// Checks which pages and menu entries the signed-in profile gets, and how the shell moves between
// pages. The list functions take no user: they answer for the current session, so tests sign in
// first and sign out before changing profile. moveToWidget and openModule update the main page
// list together with the index in shell().state(), while the order tab and the module menu are
// read from providers in the container. Lists are reduced to titles or page names, so one
// comparison covers content, order and duplicates.
QStringList titlesOf(const QList<UserAppDrawerMenuModel> &entries)
{
    QStringList titles;
    for (const auto &entry : entries)
        titles << entry.title;
    return titles;
}

class PageLists : public ClientFixture {
protected:
    void SetUp() override
    {
        // The server has to be stored before any test signs in, as the login goes to it.
        storeServer();
        // Shortens the time the busy overlay is held, which each awaited move would otherwise add
        // to the run.
        container.read(selectedAppDrawerMenuProvider).setOverlayHold(std::chrono::milliseconds(1));
    }
    void signIn(const Profile &profile)
    {
        // Waits for the login's answer, so the session is settled when the helper returns. A
        // failed ASSERT leaves only this helper, not the test that called it.
        const ApiResult result = await(LoginAuthFacade().authenticatelogin(
            QString::fromLatin1(profile.employeeId), QString::fromLatin1(profile.pin)));
        ASSERT_EQ(result.BHGResposneBase.Status, 1) << result.BHGResposneBase.Message.toStdString();
    }
    SelectedAppDrawerMenu &shell() { return container.read(selectedAppDrawerMenuProvider); }
    // Whether the busy overlay is up, from what the feedback recorded last.
    bool overlayUp() const
    {
        // Walks back from the newest entry and lets the first "busy: ..." or "idle" decide; other
        // feedback is skipped. With "busy: loading", "idle" and then some message, the message is
        // passed over and "idle" gives false.
        for (auto it = feedback.shown.crbegin(); it != feedback.shown.crend(); ++it) {
            if (it->startsWith(QStringLiteral("busy: ")) || *it == QStringLiteral("idle"))
                return *it != QStringLiteral("idle");
        }
        // Nothing recorded counts as no overlay.
        return false;
    }
    // The list that shell().state() indexes; it grows as moves append pages.
    QStringList shellPages() { return pageNames(PagesUtility::pageListMainMenu()); }
};

TEST_F(PageLists, ModulesAndStoreOrderPagesFollowEachProfilesRights)
{
    struct Case {
        const char *who;
        Profile profile;
        QStringList modules;
        QStringList storeOrders;
        QStringList ordering;
    };
    // These two close the ordering list for every profile, so a technician without store order
    // pages still gets exactly them.
    const QStringList fixedOrdering{"ZizirOrderAddNew", "ZizirOrderProductSearch"};
    // Modules are expected in one fixed order whatever the order of the rights rows: the shift
    // lead's rows begin with Ordering, yet it comes last here. The guest and the profile without
    // rows are separate cases, since rows that grant nothing and no rows at all must both end in
    // empty lists.
    const Case cases[] = {
        {"administrator",
         admin,
         {"Manage Clients", "Equipment Maintenance", "Order Fullfillment", "Ordering"},
         {"ZizirOrderMain", "ZizirOrderManage", "ZizirOrderPending", "ZizirOrderShipped",
          "ZizirOrderProcessed", "ZizirOrderReturns", "ZizirOrderCancellations"},
         {}},
        {"ordering clerk",
         clerk,
         {"Ordering"},
         {"ZizirOrderMain", "ZizirOrderPending", "ZizirOrderShipped", "ZizirOrderProcessed"},
         {}},
        {"technician", technician, {"Equipment Maintenance"}, {}, {}},
        {"fulfillment", fulfillment, {"Order Fullfillment"}, {}, {}},
        {"rows granting nothing", guest, {}, {}, {}},
        {"no rows", noRows, {}, {}, {}},
        // Main right 1, pending page: no gap where the manage page is missing.
        {"shift lead",
         shiftLead,
         {"Manage Clients", "Equipment Maintenance", "Ordering"},
         {"ZizirOrderMain", "ZizirOrderPending"},
         {}},
    };
    // The profile's name is attached to any failure inside the loop, and the sign-out at the end
    // keeps one profile's session from reaching the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        signIn(c.profile);
        EXPECT_EQ(titlesOf(AppDrawerMenus::mainAppDrawerList()), c.modules);
        EXPECT_EQ(pageNames(PagesUtility::pagesListZizirOrders()), c.storeOrders);
        EXPECT_EQ(pageNames(PagesUtility::pagesListZizirOrdering()), c.storeOrders + fixedOrdering);
        await(LoginAuthFacade().signOut());
    }
}

TEST_F(PageLists, NobodySignedInHasNoRightsDependentPages)
{
    // No sign-in comes before this: lists that depend on rights are empty, while the two fixed
    // ordering pages and the maintenance sub-entries remain.
    EXPECT_TRUE(AppDrawerMenus::mainAppDrawerList().isEmpty());
    EXPECT_TRUE(PagesUtility::pagesListZizirOrders().isEmpty());
    EXPECT_EQ(pageNames(PagesUtility::pagesListZizirOrdering()),
              (QStringList{"ZizirOrderAddNew", "ZizirOrderProductSearch"}));
    EXPECT_FALSE(
        PagesUtility::pagesListZizirOrdering().last().as<Pages::ZizirOrderProductSearch>()->showAddedToCart);
    EXPECT_EQ(titlesOf(AppDrawerMenus::subListEquipmentMainteanance()).size(), 6) << "no rights check";
}

TEST_F(PageLists, FixedListsHoldTheirPagesInOrder)
{
    const QList<AppPage> maintenance = PagesUtility::pagesListEquipmentMaintenance();
    // EmLocationView and EmLocationAdd stand at 6 and 7 and again at 11 and 12, so a type does not
    // identify a position. Inserting a page before the room form also shifts index 10, which is
    // read next.
    EXPECT_EQ(
        pageNames(maintenance),
        (QStringList{"EquipmentMaintenance", "EmWorkOrderMain", "EMEquipments", "EMMaintenanceSchedule",
                     "EmEquipmentAdd", "EmLocationManage", "EmLocationView", "EmLocationAdd", "EmRoomManage",
                     "EmRoomEdit", "EmRoomAddnew", "EmLocationView", "EmLocationAdd", "EmHolidayManage"}));
    const auto *room = maintenance[10].as<Pages::EmRoomAddnew>();
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->returnPage);
    // A search by type finds the first of the repeated pages.
    EXPECT_EQ(indexOfType(maintenance, AppPage::of<Pages::EmLocationView>()), 6);
    EXPECT_EQ(indexOfType(maintenance, AppPage::of<Pages::EmLocationAdd>()), 7);
    EXPECT_EQ(pageNames(PagesUtility::pagesListOrderFullfillment()), QStringList{"OrderFulfillment"});
    EXPECT_EQ(pageNames(PagesUtility::pagesListManageClients()),
              (QStringList{"ClientsList", "ClientAddEdit"}));
    EXPECT_EQ(shellPages(), (QStringList{"HomePage", "BarCodeScanPage", "TagScannerPage"}));
    EXPECT_FALSE(PagesUtility::pageListMainMenu()[2].as<Pages::TagScannerPage>()->carcassType);
}

TEST_F(PageLists, SubEntriesFollowTheirRights)
{
    // The clerk sees "ManageZizir Clients" under Ordering but has an empty Manage Clients list, so
    // the two entries about clients do not follow the same right. Of the three profiles tried
    // here, only the administrator gets "Manage Orders".
    signIn(clerk);
    EXPECT_EQ(titlesOf(AppDrawerMenus::getSubListZizirOrdering()),
              (QStringList{"ManageZizir Clients", "Pending Orders", "Shipped Orders", "Completed Orders"}));
    EXPECT_TRUE(AppDrawerMenus::getSubListManageClients().isEmpty());
    await(LoginAuthFacade().signOut());
    signIn(shiftLead);
    EXPECT_EQ(titlesOf(AppDrawerMenus::getSubListZizirOrdering()),
              (QStringList{"ManageZizir Clients", "Pending Orders"}));
    await(LoginAuthFacade().signOut());
    signIn(admin);
    EXPECT_EQ(titlesOf(AppDrawerMenus::getSubListZizirOrdering()),
              (QStringList{"Manage Orders", "ManageZizir Clients", "Pending Orders", "Shipped Orders",
                           "Completed Orders"}));
    EXPECT_EQ(titlesOf(AppDrawerMenus::getSubListManageClients()), QStringList{"Client List"});
    const auto maintenance = AppDrawerMenus::subListEquipmentMainteanance();
    EXPECT_EQ(titlesOf(maintenance),
              (QStringList{"Manage Locations", "Manage Rooms", "Preventive Maintenance",
                           "Generate Work Orders", "Equipments", "Holiday Calendar"}));
    // 14 is the full length of the maintenance page list. The entry after it carries no pages of
    // its own.
    EXPECT_EQ(maintenance[0].pages.size(), 14) << "Manage Locations carries the module's pages";
    EXPECT_TRUE(maintenance[1].pages.isEmpty());
}

TEST_F(PageLists, TheDrawerListsModulesInTheRightsRowsOrderWithDuplicates)
{
    // drawerModules puts the modules in the order of the rights rows. Five rows give four entries:
    // the fulfillment row holds 0 and adds nothing, and the second Equipment Maintenance row adds
    // that module a second time.
    signIn(shiftLead);
    // Rows: Ordering, Equipment Maintenance (true), Manage Clients, fulfillment (0), Equipment Maintenance
    // (1).
    EXPECT_EQ(titlesOf(AppDrawerMenus::drawerModules(AppDrawerMenus::mainAppDrawerList())),
              (QStringList{"Ordering", "Equipment Maintenance", "Manage Clients", "Equipment Maintenance"}));
}

TEST_F(PageLists, DrawerRowsExpandTheModuleOfThePageOnShow)
{
    signIn(admin);
    const auto modules = AppDrawerMenus::drawerModules(AppDrawerMenus::mainAppDrawerList());
    // A star in front of a title marks a selected row, so titles and selection are compared
    // together. Index 0 is the NAVIGATION heading, which makes index 1 the Home row.
    const auto rowsFor = [&](const AppPage &onShow) {
        QStringList shown;
        for (const DrawerRow &row : drawerRows(modules, onShow))
            shown << (row.selected ? QStringLiteral("*") : QString()) + row.title;
        return shown;
    };
    const QStringList collapsed{"Manage Clients", "Equipment Maintenance", "Order Fullfillment", "Ordering"};
    EXPECT_EQ(rowsFor(AppPage::of<Pages::HomePage>()), QStringList({"NAVIGATION", "*Home"}) + collapsed);
    // A page that belongs to none of the modules selects Home; the activity list on the next line
    // behaves the same way.
    EXPECT_EQ(rowsFor(AppPage::of<Pages::BarCodeScanPage>())[1], QStringLiteral("*Home"));
    EXPECT_EQ(rowsFor(AppPage::of<Pages::MyActivityList>())[1], QStringLiteral("*Home"));
    // A form of the module keeps it open with no sub-entry selected.
    EXPECT_EQ(
        rowsFor(AppPage::of<Pages::EmRoomAddnew>()),
        (QStringList{"NAVIGATION", "Home", "Manage Clients", "*Equipment Maintenance", "Manage Locations",
                     "Manage Rooms", "Preventive Maintenance", "Generate Work Orders", "Equipments",
                     "Holiday Calendar", "Order Fullfillment", "Ordering"}));
    EXPECT_TRUE(rowsFor(AppPage::of<Pages::EMEquipments>()).contains(QStringLiteral("*Equipments")));
    // The client list belongs to Manage Clients, not to Ordering.
    EXPECT_EQ(rowsFor(AppPage::of<Pages::ClientsList>()),
              (QStringList{"NAVIGATION", "Home", "*Manage Clients", "*Client List", "Equipment Maintenance",
                           "Order Fullfillment", "Ordering"}));
    // The rows here are NAVIGATION, Home, three closed modules and then Ordering at 5, which is
    // open because the pending page belongs to it. An open module points up, a closed one to the
    // right. Home at 1 is bold although another module's page is on show.
    const QList<DrawerRow> ordering = drawerRows(modules, AppPage::of<Pages::ZizirOrderPending>());
    EXPECT_EQ(ordering[5].trailing, DrawerRow::Trailing::ChevronUp);
    EXPECT_EQ(ordering[2].trailing, DrawerRow::Trailing::ChevronRight);
    EXPECT_TRUE(ordering[1].bold);
    EXPECT_FALSE(ordering[2].bold);
}

TEST_F(PageLists, MoveToWidgetReplacesByTypeOrAppends)
{
    using namespace Pages;
    // The main list starts with three pages, so a type it does not yet hold is appended at index 3
    // and the next new type at 4.
    const AppPage firstForm = AppPage::of<EmRoomAddnew>();
    await(shell().moveToWidget(firstForm));
    EXPECT_EQ(shellPages(), (QStringList{"HomePage", "BarCodeScanPage", "TagScannerPage", "EmRoomAddnew"}));
    EXPECT_EQ(shell().state(), 3);

    await(shell().moveToWidget(AppPage::of<EMEquipments>()));
    EXPECT_EQ(shell().state(), 4);
    // Same type as the first form but a different instance: it takes over index 3 and the list
    // stays at five pages, with EMEquipments still at 4.
    const AppPage secondForm = AppPage::of<EmRoomAddnew>({.returnPage = AppPage::of<EMEquipments>()});
    await(shell().moveToWidget(secondForm));
    EXPECT_EQ(shellPages(),
              (QStringList{"HomePage", "BarCodeScanPage", "TagScannerPage", "EmRoomAddnew", "EMEquipments"}));
    EXPECT_EQ(shell().state(), 3);
    EXPECT_TRUE(PagesUtility::pageListMainMenu()[3].isSameInstance(secondForm))
        << "the earlier form is dropped";

    // The home page is already in the list, so this only moves the index back to 0 and the list
    // keeps its size.
    await(shell().moveToWidget(AppPage::of<HomePage>()));
    EXPECT_EQ(shell().state(), 0);
    EXPECT_EQ(shellPages().size(), 5);
    // The overlay shows "loading" while each move runs and is hidden again.
    EXPECT_EQ(feedback.shown.count(QStringLiteral("busy: loading")), 4);
    EXPECT_FALSE(overlayUp());
}

TEST_F(PageLists, AStoreOrderPageSelectsItsTabOnlyWhenTheProfileMayViewIt)
{
    using namespace Pages;
    signIn(clerk); // main, pending, shipped, completed
    SelectedZizirOrderPage &tab = container.read(selectedZizirOrderPage);
    // Lies outside the clerk's four tabs, so the 2 read next can only come from the move: main is
    // 0, pending 1, shipped 2 and completed 3.
    tab.setState(9);
    await(shell().moveToWidget(AppPage::of<ZizirOrderShipped>()));
    EXPECT_EQ(tab.state(), 2);
    await(shell().moveToWidget(AppPage::of<ZizirOrderManage>())); // not his: the tab stays
    EXPECT_EQ(tab.state(), 2);
    // A page from outside the store orders leaves the tab alone as well.
    await(shell().moveToWidget(AppPage::of<EMEquipments>()));
    EXPECT_EQ(tab.state(), 2);
}

TEST_F(PageLists, TheModuleTapSelectsTheStoreOrderTabAndRefreshesTheOrderLists)
{
    signIn(admin);
    SelectedZizirOrderPage &tab = container.read(selectedZizirOrderPage);
    auto pending = container.watch(bhgOrderPendingListProvider);
    auto shipped = container.watch(bhgOrderShippedListProvider);
    // The states are kept only to compare addresses: a refresh puts a new state object in place,
    // which shows even when the orders in it are the same.
    const ProviderState *pendingBefore = pending.get();
    const ProviderState *shippedBefore = shipped.get();
    const auto modules = AppDrawerMenus::mainAppDrawerList();

    // Starts away from 0 so that the reset by the module tap can be seen.
    tab.setState(3);
    shell().openModule(modules[3]); // Ordering
    // openModule is not awaited, so the end of the move is recognised by the overlay going down.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !overlayUp(); }));
    EXPECT_EQ(tab.state(), 0);
    EXPECT_NE(pending.get(), pendingBefore);
    EXPECT_NE(shipped.get(), shippedBefore);
    EXPECT_EQ(PagesUtility::pageListMainMenu()[shell().state()].name(), QStringLiteral("ZizirOrderMain"));

    tab.setState(3);
    // Taken after the first refresh. Opening another module also sets the tab back to 0 but must
    // leave this very state in place, as only the Ordering tap reloads the orders.
    const ProviderState *pendingNow = pending.get();
    shell().openModule(modules[1]); // Equipment Maintenance
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !overlayUp(); }));
    EXPECT_EQ(tab.state(), 0);
    EXPECT_EQ(pending.get(), pendingNow);
    EXPECT_EQ(PagesUtility::pageListMainMenu()[shell().state()].name(),
              QStringLiteral("EquipmentMaintenance"));
}

TEST_F(PageLists, EachSignInStartsTheShellOnItsFirstPageWithTheSignedInUsersModules)
{
    // No sign-in screen takes part: the shell hears of the sign-in from the session.
    shell().setState(2); // a previous user's page
    // This early read matters: the provider has already produced an empty list, so the sign-in
    // that follows has to replace it, not merely fill it for the first time.
    EXPECT_TRUE(container.read(menuListProvider).modules().isEmpty()) << "read while nobody is signed in";
    signIn(clerk);
    EXPECT_EQ(shell().state(), 0);
    EXPECT_EQ(titlesOf(container.read(menuListProvider).modules()), QStringList{"Ordering"});
    await(LoginAuthFacade().signOut());
    signIn(technician);
    EXPECT_EQ(titlesOf(container.read(menuListProvider).modules()), QStringList{"Equipment Maintenance"});
}

TEST_F(PageLists, TwoUsersInOneRunEachGetTheirOwnLists)
{
    // Unlike the test above, this reads the list functions directly. Nothing of the clerk's lists
    // may survive the sign-out: the technician gets his own module and no store order pages.
    signIn(clerk);
    EXPECT_EQ(titlesOf(AppDrawerMenus::mainAppDrawerList()), QStringList{"Ordering"});
    await(LoginAuthFacade().signOut());
    signIn(technician);
    EXPECT_EQ(titlesOf(AppDrawerMenus::mainAppDrawerList()), QStringList{"Equipment Maintenance"});
    EXPECT_TRUE(PagesUtility::pagesListZizirOrders().isEmpty());
}

} // namespace
