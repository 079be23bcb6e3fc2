// The create-order bars of the order pages, the returns and cancellations pages, and the order view.

#include "OrderScreenFixture.h"
#include "WidthCheck.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderView.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QLabel>
#include <QPushButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// These are the inventories an order of customer type 1 ends up with after the create button is
// pressed. An order of type 2 gets the single entry "0" instead, so comparing with this list also
// tells which of the two kinds the press set up.
const QStringList StoreInventories{"1", "2", "3", "4"};

// Adds a watch on the unfinished order to the screen fixture, so one session can be read and
// changed while a test moves between pages. It also has helpers to press the create button and to
// show one order in its view.
class OrderPages : public OrderScreenFixture {
protected:
    QPushButton *createButton()
    {
        // Gives null when the page on show has no create bar, which is how the tests check for the
        // bar. The button is looked up on each call because opening another page replaces the body
        // it lives in.
        return body()->findChild<QPushButton *>(QStringLiteral("createOrderButton"));
    }
    // The new-order screen watches the unfinished order; its stand-in here does not, so the test does.
    void signIn(const SampleProfiles::Profile &who = OrderProfiles::everyPage)
    {
        // This hides the fixture's method of the same name. The user is signed in before the
        // session is watched, and a later sign-in replaces the earlier watch, which lets a test
        // run through several profiles in one loop.
        OrderScreenFixture::signIn(who);
        held = container.watch(bhgOrderSessionProvider);
    }
    void TearDown() override
    {
        // The watch came from the container, so it is let go before the base fixture tears down.
        held.reset();
        OrderScreenFixture::TearDown();
    }
    // Needs a watch in place, so it may be used only after signIn or after a test has set held
    // itself.
    BhgOrderSession &session() { return *held; }
    // Call this only once the state has a value. Each call reads the state anew, so a check made
    // after a change sees the changed order.
    const BhgOrderModel &order() { return session().state().value(); }
    void pressCreate()
    {
        // Waits for the session to have a value, so the press never lands during the first
        // restore; the test about that moment clicks the button directly. A failed assertion here
        // ends only this helper, not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return session().state().hasValue(); }));
        QTest::mouseClick(createButton(), Qt::LeftButton);
    }

    // Loads `order` into the order-by-id state and pushes its view.
    ZizirOrderView *view(const BhgOrderModel &order)
    {
        // The order of steps matters: the reply is set first, the load by id is awaited next, and
        // only then is the view pushed. The view then finds its own order already in the state and
        // can show its content at once.
        forceReply(viewProcedure, ApiEnvelope::rows(Json::array({order.toJson()})));
        // The order id is put into the request text, so order 9001 asks with {"ID":9001}.
        await(container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":%1})").arg(order.id)));
        navigator().push(new ZizirOrderView(order));
        auto *shown = pageAs<ZizirOrderView>();
        EXPECT_TRUE(shown && shown->showsContent());
        return shown;
    }
    QString text(QWidget *parent, const char *name)
    {
        auto *label = parent->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    Watch<BhgOrderSession> held;

    static BhgOrderModel sampleOrder()
    {
        BhgOrderModel order = BhgOrderModel::empty();
        order.id = 9001;
        order.referenceNumber = QStringLiteral("HMB-9001");
        return order;
    }
};

} // namespace

TEST_F(OrderPages, TheManageBarNeedsTheCustomerCreateRight)
{
    // The manage page follows a different right from the other three pages. mhbOnly has no bar on
    // the manage page but has one on pending, shipped and processed, while noManage, in spite of
    // its name, has a bar on the manage page alone.
    const struct {
        SampleProfiles::Profile who;
        bool manage, pending, shipped, completed;
    } cases[] = {
        {OrderProfiles::everyPage, true, true, true, true},
        {OrderProfiles::mhbOnly, false, true, true, true}, // creates from the manage page, no customers
        {OrderProfiles::noManage, true, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who.employeeId);
        signIn(c.who);
        open<Pages::ZizirOrderManage>();
        EXPECT_EQ(createButton() != nullptr, c.manage);
        open<Pages::ZizirOrderPending>();
        EXPECT_EQ(createButton() != nullptr, c.pending);
        open<Pages::ZizirOrderShipped>();
        EXPECT_EQ(createButton() != nullptr, c.shipped);
        open<Pages::ZizirOrderProcessed>();
        EXPECT_EQ(createButton() != nullptr, c.completed);
    }
}

TEST_F(OrderPages, TheLabelFollowsTheUnfinishedOrder)
{
    signIn();
    open<Pages::ZizirOrderPending>();
    // Both conditions are needed, because a state can be asked for its value and for its loading
    // flag separately. The label is read only when the restore is over and the order is known to
    // be empty.
    ASSERT_TRUE(waitUntil([&] { return session().state().hasValue() && !session().state().isLoading(); }));
    EXPECT_EQ(createButton()->text(), QStringLiteral("Create New Order"));
    // Choosing an order type is enough to make the order count as unfinished. The label is waited
    // for because it follows the session's change rather than the call itself.
    session().updateOrderType(1);
    ASSERT_TRUE(waitUntil([&] { return createButton()->text() == QStringLiteral("Continue My Order"); }));
}

TEST_F(OrderPages, AnMhbOnlyProfileInProcessGetsItsStoreOrder)
{
    signIn(OrderProfiles::mhbOnly);
    open<Pages::ZizirOrderPending>();
    ASSERT_TRUE(waitUntil([&] { return session().state().hasValue() && !session().state().isLoading(); }));
    // Taken after the session has settled, so that only lookups caused by the press are counted
    // below.
    const int lookups = callsOf(storeProcedure);
    pressCreate();
    ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::ZizirOrderAddNew>(); }));
    ASSERT_TRUE(waitUntil([&] { return callsOf(storeProcedure) == lookups + 1; }));
    // The address arrives with the store's reply, later than the page and the request, so the
    // fields below are read only after it is there.
    ASSERT_TRUE(waitUntil([&] { return !order().addressAndContactInfoList.isEmpty(); }));
    EXPECT_EQ(order().customerTypeId, 1);
    EXPECT_EQ(order().oaklineMarketZizirId, 2);
    EXPECT_EQ(order().selectedInventories, StoreInventories);
    EXPECT_EQ(order().addressAndContactInfoList.front().address1, QStringLiteral("480 Harbor Road"));
    // Checked again after the address has arrived. The earlier wait shows that one lookup was
    // made, and this shows that no second one followed while the order was being filled.
    EXPECT_EQ(callsOf(storeProcedure), lookups + 1);
}

TEST_F(OrderPages, APressWhileTheOrderRestoresKeepsTheSavedCart)
{
    // The base sign-in is called by name so that no session is watched yet. The saved order has to
    // be in the box before the session starts, since that is when it is restored.
    OrderScreenFixture::signIn();
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.id = 108;
    line.enteredQuantity = 2;
    BhgOrderModel saved = BhgOrderModel::empty();
    saved.customerTypeId = 1;
    saved.oaklineMarketZizirId = 1;
    saved.products << line;
    await(boxes.box(QStringLiteral("prefZizirOrderCache"))
              .put(BhgOrderSession::cacheKey(), JsonUtil::dump(saved.toJson())));
    // Holding back this reply keeps the session loading long enough for the click to fall inside
    // the restore. It must be set before the watch starts the session.
    sim.setFault(QStringLiteral("dbo.sp_bhg_order_getAllowedShipDate"), GatewaySim::Fault::delay(200));
    held = container.watch(bhgOrderSessionProvider);
    open<Pages::ZizirOrderShipped>();
    ASSERT_TRUE(session().state().isLoading());
    // Clicked directly, because pressCreate would wait for the restore to end and miss the case
    // under test.
    QTest::mouseClick(createButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::ZizirOrderAddNew>(); }));
    ASSERT_TRUE(waitUntil(
        [&] { return session().state().hasValue() && order().selectedInventories == StoreInventories; }));
    // The wait above shows that the press has done its work on the order. Product 108 still being
    // there shows that it worked on the restored cart and did not start a new one.
    ASSERT_EQ(order().products.size(), 1);
    EXPECT_EQ(order().products.front().id, 108);
}

TEST_F(OrderPages, ReturnsAndCancellationsListNothingAndAskForNothing)
{
    const struct {
        SampleProfiles::Profile who;
        bool strip;
    } cases[] = {{OrderProfiles::everyPage, true}, {OrderProfiles::noManage, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who.employeeId);
        signIn(c.who);
        open<Pages::ZizirOrderMain>();
        ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) >= 2; }));
        // Gives late requests from the main page time to be recorded, so they are not taken for
        // requests of the two pages opened next.
        QTest::qWait(20);
        const int loads = callsOf(listProcedure);
        open<Pages::ZizirOrderReturns>();
        EXPECT_EQ(text(body(), "noItemsFound"), QStringLiteral("No Items Found"));
        EXPECT_EQ(text(body(), "orderPageHeading"), QStringLiteral("My Returned Orders"));
        EXPECT_EQ(createButton() != nullptr, c.strip);
        open<Pages::ZizirOrderCancellations>();
        EXPECT_EQ(text(body(), "noItemsFound"), QStringLiteral("No Items Found"));
        EXPECT_EQ(text(body(), "orderPageHeading"), QStringLiteral("My Cancelled Orders"));
        EXPECT_EQ(createButton() != nullptr, c.strip);
        // Only the bar's two counts are asked again, no list of their own.
        for (qsizetype i = loads; i < argumentsOf(listProcedure).size(); ++i) {
            // Requests are recorded in order, so those from index loads onward were made after the
            // returns page was opened. A request with any other status filter would mean that a
            // page asked for a list of its own.
            const QString filter = JsonUtil::dump(argumentsOf(listProcedure)[i]["orderStatusFilter"]);
            EXPECT_TRUE(filter == QStringLiteral("[1,2]") || filter == QStringLiteral("[4]"))
                << filter.toStdString();
        }
    }
}

TEST_F(OrderPages, AnMhbOnlyReturnsLoadsTheStoreCancellationsOpensAtOnce)
{
    signIn(OrderProfiles::mhbOnly);
    open<Pages::ZizirOrderReturns>();
    ASSERT_TRUE(waitUntil([&] { return session().state().hasValue() && !session().state().isLoading(); }));
    int lookups = callsOf(storeProcedure);
    pressCreate();
    ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::ZizirOrderAddNew>(); }));
    ASSERT_TRUE(waitUntil([&] { return callsOf(storeProcedure) == lookups + 1; }));
    EXPECT_EQ(order().oaklineMarketZizirId, 2);
    EXPECT_EQ(order().selectedInventories, StoreInventories);

    open<Pages::ZizirOrderCancellations>();
    // The count is taken again after the page has opened, so only the press can add to it.
    lookups = callsOf(storeProcedure);
    pressCreate();
    ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::ZizirOrderAddNew>(); }));
    // A request that must not happen cannot be waited for, so a short pause gives a late one the
    // chance to show up in the count.
    QTest::qWait(20);
    EXPECT_EQ(callsOf(storeProcedure), lookups);
    // Type 1 and store 2 are still there from the press on the returns page, which is why this
    // press has nothing to look up.
    EXPECT_EQ(order().customerTypeId, 1);
    EXPECT_EQ(order().oaklineMarketZizirId, 2);
}

TEST_F(OrderPages, ACustomerOrderKeepsItsTypeOnBothPages)
{
    signIn();
    for (bool returns : {true, false}) {
        SCOPED_TRACE(returns);
        ASSERT_TRUE(waitUntil([&] { return session().state().hasValue(); }));
        // The same session serves both passes, so the type is set again before each page is
        // opened.
        await(session().updateCustomerType(2));
        ASSERT_TRUE(waitUntil([&] { return order().customerTypeId == 2; }));
        if (returns)
            open<Pages::ZizirOrderReturns>();
        else
            open<Pages::ZizirOrderCancellations>();
        pressCreate();
        ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::ZizirOrderAddNew>(); }));
        // The entry "0" shows that the press took the customer path. Had the order been turned
        // into a store order, the list would hold "1" to "4".
        ASSERT_TRUE(waitUntil([&] { return order().selectedInventories == QStringList{"0"}; }));
        EXPECT_EQ(order().customerTypeId, 2);
    }
}

TEST_F(OrderPages, TheOrderViewLayoutFollowsItsWidth)
{
    signIn();
    // One view is resized through all the cases, so the layout has to change while it is on show
    // and not only when it is built.
    ZizirOrderView *shown = view(sampleOrder());
    ASSERT_TRUE(shown);
    // The widths sit on both sides of each switch. At 767 the parts are stacked and the column
    // width is 0, at 768 they stand side by side with a column of 300, and from 1024 the column is
    // 360.
    const struct {
        int width;
        bool sideBySide;
        int column;
    } cases[] = {{420, false, 0},  {480, false, 0},   {767, false, 0},
                 {768, true, 300}, {1023, true, 300}, {1024, true, 360}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        app->resize(c.width, app->height());
        QCoreApplication::processEvents();
        // The view must fill the window, or the cases below would be checked at another width than
        // the one they name.
        ASSERT_EQ(shown->width(), c.width);
        EXPECT_EQ(shown->isSideBySide(), c.sideBySide);
        EXPECT_EQ(shown->leftColumnWidth(), c.column);
        // Chips, figures and the quantity column all inside the window.
        const QStringList faults = WidthCheck::overflows(*app, c.width);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(OrderPages, TheOrderViewFallsBackForMissingValues)
{
    signIn();
    BhgOrderModel order = sampleOrder();
    order.referenceNumber.clear();
    // The number 42 has no name as a ship method, an order status or a fulfillment status, so the
    // view has to show "Not Assigned", "Draft" and "New".
    order.shipMethodId = 42;
    order.orderStatus = 42;
    order.fulfillmentStatus = 42;
    // With store id 0 the view leaves out the store card, which the null check on zizirCard below
    // confirms.
    order.oaklineMarketZizirId = 0;
    order.customerTypeId = 2;
    order.customerInfo = BhgOrderCustomerInformation{};
    order.customerInfo->companyName = QStringLiteral("Summit Deli");
    order.deliveryDate = QStringLiteral("2025-03-07T00:00:00.000");
    BhgOrderContactPersonInformation person;
    // Only the first name is set, so the row labelled "Sam" has nothing to show but a dash.
    person.firstName = QStringLiteral("Sam");
    order.contactPersonsList << person;
    ZizirOrderView *shown = view(order);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), QString());
    EXPECT_EQ(text(shown, "orderViewReference"), QStringLiteral("—"));
    EXPECT_EQ(text(shown, "orderViewStatus"), QStringLiteral("Draft"));
    EXPECT_EQ(text(shown, "orderViewFulfillment"), QStringLiteral("New"));
    EXPECT_EQ(TestUtils::detailText(shown, "Ship Method"), QStringLiteral("Not Assigned"));
    EXPECT_EQ(TestUtils::detailText(shown, "Delivery Date"), QStringLiteral("Mar 07, 2025"));
    EXPECT_EQ(TestUtils::detailText(shown, "Sam"), QStringLiteral("—"));
    EXPECT_EQ(shown->findChild<QWidget *>(QStringLiteral("zizirCard")), nullptr);
    EXPECT_EQ(text(shown, "orderItemsCount"), QStringLiteral("0 items"));
    EXPECT_EQ(text(shown, "orderItemsEmpty"), QStringLiteral("No items in this order."));
    navigator().pop();

    // A store order shows its store; a delivery date that is no date is shown as it came; one line.
    order.id = 9002;
    // The order keeps its customer information from the first half, so "Company" is still expected
    // to read "Summit Deli" beside the store.
    order.oaklineMarketZizirId = 2;
    order.deliveryDate = QStringLiteral("after lunch");
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.name = QStringLiteral("Lamb Rack");
    order.products << line;
    shown = view(order);
    ASSERT_TRUE(shown);
    EXPECT_EQ(TestUtils::detailText(shown, "Company"), QStringLiteral("Summit Deli"));
    EXPECT_EQ(TestUtils::detailText(shown, "Delivery Date"), QStringLiteral("after lunch"));
    EXPECT_EQ(text(shown, "orderItemsCount"), QStringLiteral("1 item"));
}

TEST_F(OrderPages, TheOrderViewWaitsForItsOrderAndSaysWhenThereIsNone)
{
    signIn();
    const BhgOrderModel other = sampleOrder();
    ZizirOrderView *shown = view(other);
    ASSERT_TRUE(shown);
    BhgOrderModel second = sampleOrder();
    // The state holds order 9001, while this view is for 9100 and nothing has loaded that order.
    // It must not show the other order's content, and it must not yet say that its own was not
    // found.
    second.id = 9100;
    auto *waiting = new ZizirOrderView(second);
    navigator().push(waiting);
    EXPECT_FALSE(waiting->showsContent());
    EXPECT_EQ(waiting->findChild<QLabel *>(QStringLiteral("orderNotFound"))->isVisible(), false);
}
