// The order list pages: layouts by width, the switch between list and table, the panel, paging, opening
// an order, and the views' texts for orders with missing values.

#include "OrderScreenFixture.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "features/ZizirOrders/Presentation/Orders/OrderDetailPanel.h"
#include "features/ZizirOrders/Presentation/Orders/OrderStatusBadge.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderView.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/ui/SkeletonDelegate.h"
#include "widgets/ViewToggleBar.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

using TestUtils::waitUntil;

namespace {

// Adds the steps these tests share to the order screen fixture. They work on the widgets by mouse
// clicks and scrolling, and on the recorded requests, so the tests see what a user and the server
// would see.
class OrderListScreen : public OrderScreenFixture {
protected:
    // Takes the toggle's object name. The events are processed before returning so that the caller
    // can check the new layout at once.
    void choose(const char *toggle)
    {
        QTest::mouseClick(in<QToolButton>(toggle), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Taps the first order beside the list and waits for its panel.
    OrderDetailPanel *openInPanel(int row)
    {
        // A QPointer, because the old panel may be deleted while waiting. Comparing with it tells
        // a new panel from the one still standing, so this helper only suits taps that are
        // expected to replace the panel.
        const QPointer<QWidget> before = frame()->detailPanel();
        tapRow(frame()->listView(), row);
        EXPECT_TRUE(
            waitUntil([&] { return frame()->detailPanel() && frame()->detailPanel() != before.data(); }));
        // Null if no panel came or it has another type; callers assert the result before using it.
        return qobject_cast<OrderDetailPanel *>(frame()->detailPanel());
    }
    QString labelText(QWidget *parent, const char *name)
    {
        auto *label = parent->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    void scrollToEnd()
    {
        EXPECT_TRUE(TestUtils::scrollToEnd(frame()->listView()));
        QCoreApplication::processEvents();
    }
    static Json orderReply(const BhgOrderModel &order)
    {
        // A single order is sent as an array of one row, in the same envelope that the lists use.
        return ApiEnvelope::rows(Json::array({order.toJson()}));
    }
    // The requests for a page after the first (the bar's lists ask for their first pages meanwhile).
    int furtherPages() const
    {
        int count = 0;
        // Goes through the list requests recorded so far, so the count grows over a test. A
        // request without a page number reads as 0 and isn't counted.
        for (const Json &argument : argumentsOf(listProcedure))
            count += argument.value("paging_page", 0) > 1 ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(OrderListScreen, WidthDecidesTheLayout)
{
    // Widths on both sides of each limit: 699 still shows the list alone, 700 brings the toggle
    // and a 320 wide list, and 900 widens that list to 380.
    const struct {
        int width;
        bool toggle;
        int listWidth; // 0: the list alone
    } cases[] = {{699, false, 0}, {700, true, 320}, {899, true, 320}, {900, true, 380}};
    signIn();
    openList<Pages::ZizirOrderPending>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        // The same open page is resized from case to case, so the change from one layout to the
        // next is tested too, not just a fresh start at each width.
        setBodyWidth(c.width);
        EXPECT_EQ(listPage()->viewToggleBar()->isVisible(), c.toggle);
        EXPECT_EQ(frame()->isMasterDetail(), c.listWidth > 0);
        EXPECT_TRUE(frame()->listView()->isVisible());
        if (c.listWidth > 0) {
            EXPECT_EQ(frame()->listView()->width(), c.listWidth);
            EXPECT_TRUE(frame()->emptyDetailPane()->isVisible());
        }
    }
    // The ten loaded orders are still there after the changes of layout.
    EXPECT_EQ(frame()->listView()->model()->rowCount(), 10);
}

TEST_F(OrderListScreen, NarrowTapPushesTheOrderViewWithTheLoadedOrder)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(699);
    // Read before the tap, while the list page is still the one shown.
    const qint64 id = listPage()->model()->items().front().id;
    tapRow(frame()->listView(), 0);
    ASSERT_TRUE(
        waitUntil([&] { return pageAs<ZizirOrderView>() && pageAs<ZizirOrderView>()->showsContent(); }));
    // The whole argument is compared as text, so the request may carry the id and nothing else.
    EXPECT_EQ(JsonUtil::dump(argumentsOf(viewProcedure).last()), QStringLiteral(R"({"ID":%1})").arg(id));
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading")));
    EXPECT_TRUE(overlayIdle());
    click("orderViewClose");
    ASSERT_TRUE(waitUntil([&] { return listPage() != nullptr; }));
}

TEST_F(OrderListScreen, TableClearsTheSelectionAndListShowsTheEmptyPanelAgain)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    // 1000 is above the 900 limit, so list and panel stand side by side and a tap fills the panel
    // instead of pushing a page.
    setBodyWidth(1000);
    OrderDetailPanel *panel = openInPanel(0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->order().id, listPage()->model()->items().front().id);
    EXPECT_TRUE(frame()->listView()->selectionModel()->isSelected(frame()->listView()->model()->index(0, 0)));

    choose("orderViewTable");
    EXPECT_EQ(listPage()->viewMode(), OrderViewMode::table);
    // Switching to the table drops the selected order. This is why going back to the list later
    // shows the empty pane and not the panel opened before.
    EXPECT_FALSE(listPage()->selected());
    EXPECT_TRUE(frame()->tableView()->isVisible());
    EXPECT_EQ(frame()->tableView()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Reference #"));

    // A row of the table opens the order view.
    tapRow(frame()->tableView(), 1, 2);
    ASSERT_TRUE(waitUntil([&] { return pageAs<ZizirOrderView>() != nullptr; }));
    navigator().pop();

    choose("orderViewList");
    EXPECT_EQ(frame()->detailPanel(), nullptr);
    EXPECT_TRUE(frame()->emptyDetailPane()->isVisible());
    EXPECT_EQ(labelText(frame(), "registryEmptyDetailText"),
              QStringLiteral("Select an order to view details"));
}

TEST_F(OrderListScreen, AFailedOrEmptyFirstLoadShowsNoOrdersFound)
{
    signIn();
    // A refusal and a successful answer without rows must end on the same view.
    const Json replies[] = {ApiEnvelope::refusal(0, QStringLiteral("Database offline")),
                            ApiEnvelope::rows(Json::array())};
    for (const Json &reply : replies) {
        // Forced before the page opens, since opening it sends the first request.
        forceReply(listProcedure, reply);
        openList<Pages::ZizirOrderShipped>();
        EXPECT_TRUE(frame()->emptyView()->isVisible());
        EXPECT_EQ(labelText(frame(), "registryEmptyText"), QStringLiteral("No orders found"));
        EXPECT_FALSE(frame()->listView()->isVisible());
    }
    // On a first load the refusal's message stays out of the message bars; the empty view is all
    // the user sees.
    EXPECT_FALSE(bars.contains(QStringLiteral("Database offline")));
}

TEST_F(OrderListScreen, PlaceholdersUnderTheSkeletonWhileTheFirstPageLoads)
{
    signIn();
    // The delay holds the first page back long enough to look at the placeholders. The test
    // therefore checks the page right after open() and waits for the load only later.
    sim.setFault(listProcedure, GatewaySim::Fault::delay(300));
    open<Pages::ZizirOrderProcessed>();
    ASSERT_TRUE(frame()->isLoading());
    const QAbstractItemModel *shown = frame()->listView()->model();
    ASSERT_EQ(shown->rowCount(), 5);
    EXPECT_EQ(shown->index(0, 0).data(OrderListModel::ReferenceRole).toString(),
              QStringLiteral("HMB-20250101-0005"));
    // The placeholders carry the status of the page that was opened, here 5 for the processed
    // orders.
    EXPECT_EQ(shown->index(0, 0).data(OrderListModel::StatusRole).toLongLong(), 5);
    // The cast is unchecked, so the list's delegate has to be a SkeletonDelegate.
    EXPECT_TRUE(static_cast<SkeletonDelegate *>(frame()->listView()->itemDelegate())->isActive());
    ASSERT_TRUE(waitLoaded());
    // The placeholders' fixed reference number must be gone from the first row, which shows that
    // the real orders have replaced them.
    EXPECT_NE(frame()->listView()->model()->index(0, 0).data(OrderListModel::ReferenceRole).toString(),
              QStringLiteral("HMB-20250101-0005"));
}

TEST_F(OrderListScreen, TheLastRowSpinsWhileAPageLoadsAndShortPagesEndPaging)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(699);
    ASSERT_EQ(listPage()->model()->items().size(), 10);
    // Set after the first page has arrived, so only the next one is slow and its loading row can
    // be observed.
    sim.setFault(listProcedure, GatewaySim::Fault::delay(300));
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return listPage()->model()->isLoadingMore(); }));
    OrderListModel *model = listPage()->model();
    // Ten orders plus the loading row, which therefore has index 10.
    EXPECT_EQ(model->rowCount(), 11);
    EXPECT_TRUE(model->index(10, 0).data(OrderListModel::LoadingRole).toBool());
    // Scrolling again while it loads sends nothing more.
    frame()->listView()->verticalScrollBar()->setValue(0);
    // The jump to the top makes this a new arrival at the end; a scroll bar already at its maximum
    // would report no change.
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return !model->isLoadingMore(); }));
    ASSERT_EQ(furtherPages(), 1);
    // A further page repeats its list's first-page request: the server answers both in one order.
    QList<Json> firstPages;
    // Each argument is a copy, because its page number is taken out before comparing. What is left
    // must equal an earlier first-page request, so a different filter or sort order on page 2
    // would fail here.
    for (Json argument : argumentsOf(listProcedure)) {
        const int page = argument.value("paging_page", 0);
        argument.erase("paging_page");
        if (page == 1) {
            firstPages << argument;
        } else {
            EXPECT_EQ(page, 2);
            EXPECT_TRUE(firstPages.contains(argument)) << JsonUtil::dump(argument).toStdString();
        }
    }
    // Ten orders and a short page of five; the loading row is gone again.
    EXPECT_EQ(model->rowCount(), 15);
    // After a short page the end asks for nothing.
    sim.clearFaults();
    frame()->listView()->verticalScrollBar()->setValue(0);
    scrollToEnd();
    // There is no condition to wait for when nothing should happen, so a short pause gives an
    // unwanted request time to go out.
    QTest::qWait(20);
    EXPECT_EQ(furtherPages(), 1);
}

TEST_F(OrderListScreen, AListThatFitsItsViewAsksForTheNextPage)
{
    // The page is a template argument, so each case wraps its openList() call in a function to fit
    // in one table.
    struct Case {
        const char *what;
        std::function<void()> open;
        const char *mode;
        int height;
    } cases[] = {
        {"Manage Orders as a table", [this] { openList<Pages::ZizirOrderManage>(); }, "orderViewTable", 900},
        {"Pending Orders as a list on a tall window", [this] { openList<Pages::ZizirOrderPending>(); },
         "orderViewList", 1700},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        app->resize(1024, c.height);
        // Taken before the page opens, as the recorded requests of the earlier case are still
        // counted.
        const int before = furtherPages();
        c.open();
        choose(c.mode);
        // Nothing is scrolled here. When the rows don't fill the view there is nothing to scroll,
        // so the page has to ask for the next ten by itself.
        ASSERT_TRUE(waitUntil([&] { return listPage()->model()->items().size() == 15; }));
        EXPECT_EQ(furtherPages() - before, 1) << "ten orders, then a short page of five ends it";
    }
}

TEST_F(OrderListScreen, AFailedNextPageIsAskedForAgainOnlyOnTheUsersNextScroll)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    ASSERT_EQ(furtherPages(), 0) << "ten orders reach past the view";
    // Forced only after the first page has loaded, so it is the second page that fails.
    forceReply(listProcedure, ApiEnvelope::refusal(0, QStringLiteral("Database offline")));
    app->resize(1024, 1700); // now they fit
    OrderListModel *model = listPage()->model();
    // The resize alone triggers the request, and the refusal ends it with the ten orders still in
    // place.
    ASSERT_TRUE(waitUntil([&] { return furtherPages() == 1 && !model->isLoadingMore(); }));
    // The rows still fit the view, so a retry could start from the events that follow the failure.
    // Two rounds let such events run before the count is checked again.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->isLoadingMore());
    EXPECT_EQ(furtherPages(), 1);

    sim.clearFaults();
    QListView *list = frame()->listView();
    const QPointF at = list->viewport()->rect().center();
    // One wheel notch downwards, sent to the viewport. The list fits and its scroll bar can't
    // move, so the wheel event itself has to count as the user's scroll.
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list->viewport(), &wheel);
    ASSERT_TRUE(waitUntil([&] { return model->items().size() == 15; }));
    // The failed request and the one after the wheel.
    EXPECT_EQ(furtherPages(), 2);
}

TEST_F(OrderListScreen, ATapAnsweredAfterLeavingOnlyHidesTheOverlay)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(699);
    // Holds the order's answer back so that the test can leave the list while the request is still
    // under way.
    sim.setFault(viewProcedure, GatewaySim::Fault::delay(300));
    tapRow(frame()->listView(), 0);
    ASSERT_TRUE(waitUntil([&] { return !overlayIdle(); }));
    open<Pages::ZizirOrderMain>();
    // The overlay goes away only with the late answer, so from here on the answer has been
    // handled.
    ASSERT_TRUE(waitUntil([&] { return callsOf(viewProcedure) == 1 && overlayIdle(); }));
    QTest::qWait(20);
    // Only the menu is on the stack: the late order has not been pushed on top of the page the
    // user went to.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_TRUE(bars.isEmpty());
}

TEST_F(OrderListScreen, ARefusedOrderShowsItsMessageAndChangesNothing)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(1000);
    ASSERT_TRUE(openInPanel(0));
    const QPointer<QWidget> panel = frame()->detailPanel();
    // Forced after the first order is open, so only the second tap is refused.
    forceReply(viewProcedure, ApiEnvelope::refusal(2, QStringLiteral("Order is locked.")));
    tapRow(frame()->listView(), 1);
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Order is locked.")); }));
    EXPECT_EQ(frame()->detailPanel(), panel.data());
    // The second row was tapped, but the selection still names the first order and so agrees with
    // the panel.
    EXPECT_EQ(listPage()->selected()->id, listPage()->model()->items().front().id);
    EXPECT_TRUE(overlayIdle());
}

TEST_F(OrderListScreen, ThePanelLeavesOutEmptyRowsAndASecondOrderReplacesIt)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(1000);
    const BhgOrderModel first = listPage()->model()->items().at(0);
    BhgOrderModel bare = BhgOrderModel::empty();
    // The reply keeps the tapped order's id and lacks nearly everything else.
    bare.id = first.id;
    bare.referenceNumber = QStringLiteral("HMB-BARE");
    bare.customerInfo.reset();
    bare.shipDate.reset();
    bare.createdDate.reset();
    bare.createdBy = QString();
    bare.orderStatus = 42;
    bare.itemCount = 1;
    // The tap fetches the order anew, and the panel shows that reply, not the list's row. That is
    // how "HMB-BARE" gets into the panel while the list holds the full order.
    forceReply(viewProcedure, orderReply(bare));
    OrderDetailPanel *panel = openInPanel(0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(labelText(panel, "orderPanelReference"), QStringLiteral("HMB-BARE"));
    // An unknown status such as 42 is shown as a draft, as in the list model.
    EXPECT_EQ(panel->findChild<OrderStatusBadge *>()->text(), QStringLiteral("Draft"));
    // The widgets must not exist at all, rather than stand there empty. The assignee is the
    // exception: its row stays and says "Not Assigned".
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("orderPanelCustomer")), nullptr);
    EXPECT_EQ(panel->findChild<QWidget *>(QStringLiteral("orderPanelShipDate")), nullptr);
    EXPECT_EQ(TestUtils::detailText(panel, "Assigned To"), QStringLiteral("Not Assigned"));
    EXPECT_EQ(TestUtils::detailText(panel, "Created"), QStringLiteral("<none>"));
    EXPECT_EQ(TestUtils::detailText(panel, "Created By"), QStringLiteral("<none>"));
    EXPECT_EQ(TestUtils::detailText(panel, "Pick-up Date"), QStringLiteral("<none>"));
    EXPECT_EQ(labelText(panel, "orderPanelItemsText"), QStringLiteral("1 item"));
    // Leaves the first panel at its end, so that the value 0 checked below shows the second one
    // starting at the top.
    panel->body()->verticalScrollBar()->setValue(panel->body()->verticalScrollBar()->maximum());

    // Without this the forced reply would answer the second tap with the bare order too.
    sim.clearFaults();
    const QPointer<OrderDetailPanel> old = panel;
    OrderDetailPanel *second = openInPanel(1);
    ASSERT_TRUE(second);
    // openInPanel() returns as soon as the new panel is in place; the old one may be deleted a
    // little later, so its end is waited for.
    ASSERT_TRUE(waitUntil([&] { return old.isNull(); }));
    EXPECT_EQ(second->order().id, listPage()->model()->items().at(1).id);
    EXPECT_EQ(second->body()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(TestUtils::detailText(second, "Pick-up Date"), labelText(second, "orderPanelShipDateText"));
    EXPECT_TRUE(frame()->listView()->selectionModel()->isSelected(frame()->listView()->model()->index(1, 0)));
    // "Close" empties the panel.
    QTest::mouseClick(second->findChild<QPushButton *>(QStringLiteral("orderPanelClose")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return frame()->detailPanel() == nullptr; }));
    EXPECT_FALSE(listPage()->selected());
}

TEST_F(OrderListScreen, APersonalCustomerShowsByName)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(1000);
    // A copy of the rows, so that begin() and end() belong to one list and stay valid while the
    // panel opens.
    const QList<BhgOrderModel> rows = listPage()->model()->items().toList();
    // Searches for a customer without a company name, so the test doesn't depend on the row where
    // the sample data has one.
    const auto personal = std::find_if(rows.begin(), rows.end(), [](const BhgOrderModel &o) {
        return o.customerInfo && o.customerInfo->companyName.isEmpty();
    });
    ASSERT_NE(personal, rows.end());
    const int row = int(personal - rows.begin());
    const QString name =
        OrderTexts::personName(personal->customerInfo->firstName, personal->customerInfo->lastName);
    // Two empty texts would also compare equal below, so the expected name must have content.
    ASSERT_FALSE(name.isEmpty());
    // The list's rows and the table's column draw this text.
    EXPECT_EQ(frame()->listView()->model()->index(row, 0).data(OrderListModel::CustomerRole).toString(),
              name);
    OrderDetailPanel *panel = openInPanel(row);
    ASSERT_TRUE(panel);
    EXPECT_EQ(labelText(panel, "orderPanelCustomer"), name);
}

TEST_F(OrderListScreen, ViewFullPushesTheSelectedOrder)
{
    signIn();
    openList<Pages::ZizirOrderPending>();
    setBodyWidth(1000);
    // The third row, so that a button which merely opened the first order would not pass.
    OrderDetailPanel *panel = openInPanel(2);
    ASSERT_TRUE(panel);
    // Copied before the click, as the panel may not outlive the change of page.
    const QString reference = panel->order().referenceNumber;
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("orderPanelViewFull")), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return pageAs<ZizirOrderView>() && pageAs<ZizirOrderView>()->showsContent(); }));
    EXPECT_EQ(pageAs<ZizirOrderView>()->title(), reference);
}
