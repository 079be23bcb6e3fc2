// The Ordering menu, its cart button and the store-order bar, by the profile's rights.

#include "OrderScreenFixture.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderMain.h"
#include "features/ZizirOrders/Presentation/Shared/CartIconAction.h"
#include "features/ZizirOrders/State/SelectedZizirOrderPage.h"
#include "widgets/BHGMenuCardItem.h"

using TestUtils::waitUntil;

namespace {

// Adds the reading of cards and tabs and a forced pending list to the order screen fixture.
class OrderMenuAndBar : public OrderScreenFixture {
protected:
    // The titles come in the order of the widget tree, so comparing the lists checks the cards'
    // order as well as their presence.
    QStringList cardTitles()
    {
        QStringList titles;
        for (BHGMenuCardItem *card : body()->findChildren<BHGMenuCardItem *>())
            titles << card->entry().title;
        return titles;
    }
    // Read from the page state's tabs(), not from the bar as drawn. The list depends on the rights
    // of the profile signed in.
    QStringList tabLabels()
    {
        QStringList labels;
        for (const ZizirOrderTab &tab : SelectedZizirOrderPage::tabs())
            labels << tab.label;
        return labels;
    }
    // A pending list whose first order carries `total`; none for an empty list.
    void forcePending(std::optional<int> total)
    {
        Json rows = Json::array();
        if (total) {
            BhgOrderModel order = BhgOrderModel::empty();
            order.id = 77;
            order.orderStatus = 1;
            // The total travels on the order row itself, so a single row can announce twelve
            // orders.
            order.totalRecordCount = *total;
            rows.push_back(order.toJson());
        }
        forceReply(listProcedure, ApiEnvelope::rows(rows));
    }
};

} // namespace

TEST_F(OrderMenuAndBar, TheCardsFollowTheRightsAndClientsAlwaysShow)
{
    // Each profile has fewer rights than the one before. The clients card stays in each list, even
    // for the profile that loses the pending, shipped and completed cards.
    const struct {
        SampleProfiles::Profile who;
        QStringList titles;
    } cases[] = {
        {OrderProfiles::everyPage,
         {"Main Menu", "Create Order", "Manage Orders", "ManageZizir Clients", "Pending Orders",
          "Shipped Orders", "Completed Orders"}},
        {OrderProfiles::noManage,
         {"Main Menu", "Create Order", "ManageZizir Clients", "Pending Orders", "Shipped Orders",
          "Completed Orders"}},
        {OrderProfiles::onePage, {"Main Menu", "Create Order", "ManageZizir Clients"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who.employeeId);
        signIn(c.who);
        open<Pages::ZizirOrderMain>();
        EXPECT_EQ(cardTitles(), c.titles);
    }
}

TEST_F(OrderMenuAndBar, TheCartBadgeRisesAtOnceWithANewLine)
{
    signIn();
    open<Pages::ZizirOrderMain>();
    auto *cart = in<CartIconAction>("orderCartButton");
    // The cart session loads on its own time, so the test waits for its first value before reading
    // the count and adding a line.
    ASSERT_TRUE(waitUntil([&] { return container.read(bhgOrderSessionProvider).state().hasValue(); }));
    EXPECT_EQ(cart->countText(), QStringLiteral("0"));
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.id = 108;
    line.enteredQuantity = 1;
    line.stockQty = 10;
    container.read(bhgOrderSessionProvider).addProducttoCart(line);
    // The button follows the session's publication of the new cart.
    ASSERT_TRUE(waitUntil([&] { return cart->countText() == QStringLiteral("1"); }));
    // Its press opens the new order.
    QTest::mouseClick(cart, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::ZizirOrderAddNew>(); }));
}

TEST_F(OrderMenuAndBar, OneStoreOrderPageShowsNoBar)
{
    signIn(OrderProfiles::onePage);
    open<Pages::ZizirOrderMain>();
    ASSERT_TRUE(bottomBar());
    // The holder of the bar stays in place but has no bar in it and a height of 0, so it takes no
    // room on the page.
    EXPECT_EQ(bottomBar()->bar(), nullptr);
    EXPECT_EQ(bottomBar()->height(), 0);
}

TEST_F(OrderMenuAndBar, EveryRightGivesFiveTabsOpeningTheFivePages)
{
    signIn();
    open<Pages::ZizirOrderMain>();
    ASSERT_EQ(bottomBar()->bar()->count(), 5);
    EXPECT_EQ(tabLabels(), QStringList({"Home", "Manage Orders", "Pending", "Shipped", "Completed"}));
    // In the order of the tabs, so that a tab's index also finds the name of its page.
    const QString pages[] = {"ZizirOrderMain", "ZizirOrderManage", "ZizirOrderPending", "ZizirOrderShipped",
                             "ZizirOrderProcessed"};
    // Home comes last because the menu is already open: this way each tap leads to another page
    // and the wait for a new body can succeed.
    for (int tab : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(tab);
        // A QPointer, since the old body may be deleted when the page changes. Both the new body
        // and the page's name are waited for below.
        const QPointer<QWidget> before = body();
        // Requests started by the previous tap may still hold the overlay up, so it has to be gone
        // before the next one.
        ASSERT_TRUE(waitUntil([&] { return overlayIdle(); }));
        tapTab(tab);
        ASSERT_TRUE(waitUntil([&] { return body() != before.data() && shownPage().name() == pages[tab]; }));
        EXPECT_EQ(container.read(selectedZizirOrderPage).state(), tab);
        EXPECT_EQ(bottomBar()->bar()->currentIndex(), tab);
    }
    // Every tap loads the bar's two lists again; the test ends once their requests have come back.
    EXPECT_TRUE(waitUntil([&] {
        return overlayIdle() && !container.read(bhgOrderPendingListProvider).state().isLoading &&
               !container.read(bhgOrderShippedListProvider).state().isLoading;
    }));
}

TEST_F(OrderMenuAndBar, WithoutTheManageRightPendingIsTheSecondTab)
{
    signIn(OrderProfiles::noManage);
    open<Pages::ZizirOrderMain>();
    EXPECT_EQ(tabLabels(), QStringList({"Home", "Pending", "Shipped", "Completed"}));
    ASSERT_TRUE(waitUntil([&] { return overlayIdle(); }));
    // With "Manage Orders" missing the later tabs move up by one, so index 1 must open the pending
    // orders. A fixed link from index to page would fail here.
    tapTab(1);
    ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::ZizirOrderPending>(); }));
}

TEST_F(OrderMenuAndBar, OnTheReturnsPageTheBarHighlightsHome)
{
    signIn();
    open<Pages::ZizirOrderReturns>();
    // The returns page has index 5, one past the last tab (0 to 4), so the bar falls back to the
    // first tab while the state keeps the 5.
    EXPECT_EQ(container.read(selectedZizirOrderPage).state(), 5);
    EXPECT_EQ(bottomBar()->bar()->currentIndex(), 0);
}

TEST_F(OrderMenuAndBar, PendingBadgeShowsTheServersCount)
{
    signIn();
    forcePending(12);
    open<Pages::ZizirOrderMain>();
    CurvedNavigationBar *bar = bottomBar()->bar();
    ASSERT_TRUE(waitUntil([&] { return !bar->badge(2).isEmpty(); }));
    // The badge shows the total of 12 that the server sent, not the one row in the reply, and pads
    // it with a space on each side. Index 2 is the pending tab.
    EXPECT_EQ(bar->badge(2), QStringLiteral(" 12 "));
    EXPECT_EQ(bar->badge(0), QString());

    // The reply has to be changed before the provider is invalidated, because that makes it load
    // again.
    forcePending(std::nullopt);
    container.invalidate(bhgOrderPendingListProvider);
    // Also waits for the load to end, so that the empty badge comes from the empty list and not
    // from a passing state while loading.
    ASSERT_TRUE(waitUntil([&] {
        return bar->badge(2).isEmpty() && !container.read(bhgOrderPendingListProvider).state().isLoading;
    }));
    EXPECT_EQ(bar->badge(2), QString());
}

TEST_F(OrderMenuAndBar, EveryTapAsksPendingAndShippedForTheirFirstPageAgain)
{
    signIn();
    open<Pages::ZizirOrderMain>();
    // Opening the menu already sends list requests. They are let through first, so they aren't
    // taken for the effect of a tap.
    ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) >= 2; }));
    // Counts first-page requests with the given status filter. The filter is compared as JSON
    // text: "[1,2]" for pending and "[4]" for shipped.
    const auto firstPages = [&](const char *status) {
        int count = 0;
        for (const Json &argument : argumentsOf(listProcedure))
            if (argument.value("paging_page", 0) == 1 &&
                JsonUtil::dump(argument["orderStatusFilter"]) == status)
                ++count;
        return count;
    };
    // Home is tapped twice while it is already shown, so the requests come from the tap itself and
    // not from a change of tab.
    for (int tab : {0, 0}) {
        // Both counts are taken anew for each tap, so the second tap must cause requests of its
        // own.
        const int pending = firstPages("[1,2]");
        const int shipped = firstPages("[4]");
        ASSERT_TRUE(waitUntil([&] { return overlayIdle(); }));
        tapTab(tab);
        ASSERT_TRUE(waitUntil([&] { return firstPages("[1,2]") > pending && firstPages("[4]") > shipped; }));
    }
}
