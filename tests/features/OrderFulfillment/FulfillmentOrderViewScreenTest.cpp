// The fulfillment order view as plant staff meet it: an order loaded into the order-by-id state through the
// stand-in and the page pushed above the shell, read at its widths and closed again.

#include "../Home/ShellScreenFixture.h"
#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "core/session/UserSession.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentOrderView.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QLabel>
#include <QPushButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// The view call gets a forced reply in open(), while the update call is only searched for among
// the sent texts, to show that nothing was saved.
const QString viewCall = QStringLiteral("dbo.sp_bhg_order_view_byId");
const QString updateCall = QStringLiteral("dbo.sp_bhg_order_update");

// Each test starts signed in with the fulfillment profile, builds an order from sampleOrder(),
// changes the fields it cares about and hands it to open(). Child widgets are then found by object
// name, so renaming one in the view breaks the lookups here.
class FulfillmentOrderView : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        signIn(SampleProfiles::fulfillment);
    }

    // Needs the sign-in done in SetUp, because the current user is dereferenced directly.
    qint64 myId() { return UserSession::current().user()->ID; }
    static BhgOrderModel sampleOrder()
    {
        BhgOrderModel order = BhgOrderModel::empty();
        order.id = 9001;
        order.referenceNumber = QStringLiteral("HMB-9001");
        return order;
    }
    // Loads `order` through the stand-in and pushes its view above the shell.
    OrderFulfillmentOrderView *open(const BhgOrderModel &order)
    {
        // The reply has to be in place before loadOrder runs, and the load is awaited before the
        // push so that the page opens on state that is already filled. The order travels as JSON,
        // so a field that toJson leaves out would not reach the loaded state.
        sim.setFault(viewCall,
                     GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({order.toJson()}))));
        await(container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":%1})").arg(order.id)));
        navigator().push(new OrderFulfillmentOrderView(order));
        auto *shown = pageAs<OrderFulfillmentOrderView>();
        // EXPECT is used because ASSERT macros return without a value and cannot compile in a
        // function that returns a pointer. Callers therefore assert the result themselves before
        // using it.
        EXPECT_TRUE(shown && shown->showsContent());
        return shown;
    }
    template <typename W = QWidget> W *named(QWidget *parent, const char *name)
    {
        return parent->findChild<W *>(QLatin1String(name));
    }
    QString text(QWidget *parent, const char *name)
    {
        auto *label = named<QLabel>(parent, name);
        return label ? label->text() : QStringLiteral("<none>");
    }
};

} // namespace

TEST_F(FulfillmentOrderView, OrderCompleteIsOnlyForTheAssigneeAndClosesThePageSendingNothing)
{
    const struct {
        QString assignedTo;
        bool mine;
    } cases[] = {{QString(), false},
                 {QStringLiteral("0"), false},
                 {QStringLiteral("-3"), false},
                 {QStringLiteral("abc"), false},
                 {QString::number(myId()), true}};
    // Taken before any order is opened, this is the page that every pass must come back to, and
    // the next pass then pushes its view over it.
    QWidget *shell = page();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.assignedTo.toStdString());
        BhgOrderModel order = sampleOrder();
        order.assignedTo = c.assignedTo;
        OrderFulfillmentOrderView *shown = open(order);
        ASSERT_TRUE(shown);
        auto *complete = named<QPushButton>(shown, "orderCompleteButton");
        EXPECT_EQ(complete->isVisible(), c.mine);
        EXPECT_TRUE(named<QPushButton>(shown, "orderViewCloseButton")->isVisible());
        // The assignee leaves through Order Complete and everyone else through Close, so both ways
        // out are exercised. The wait allows for a page that does not close within the click
        // itself.
        QTest::mouseClick(c.mine ? complete : named<QPushButton>(shown, "orderViewCloseButton"),
                          Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return page() == shell; }));
    }
    // Checked after the loop, so it covers the passes that closed the page with either button.
    EXPECT_TRUE(sentTexts(sim, updateCall).isEmpty());
}

TEST_F(FulfillmentOrderView, TheBodyWidthDecidesColumnsAndStackedItemsComeFirst)
{
    OrderFulfillmentOrderView *shown = open(sampleOrder());
    ASSERT_TRUE(shown);
    const int margins = 2 * OrderFulfillmentOrderView::bodyMargin;
    const struct {
        int body;
        bool sideBySide;
        int column;
    } cases[] = {{767, false, 0}, {768, true, 300}, {1023, true, 300}, {1024, true, 360}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        // The cases give body widths, so both side margins are added to the window to leave
        // exactly that much room inside the page.
        app->resize(c.body + margins, app->height());
        ASSERT_TRUE(waitUntil([&] { return shown->width() == c.body + margins; }));
        EXPECT_EQ(shown->isSideBySide(), c.sideBySide);
        EXPECT_EQ(shown->leftColumnWidth(), c.column);
        QWidget *items = named(shown, "orderedItemsCard");
        QWidget *shipment = named(shown, "shipmentCard");
        // Both tops are mapped into the page's coordinates, since y values relative to different
        // parents could not be compared. They are polled because layout can settle after the
        // resize.
        ASSERT_TRUE(waitUntil([&] {
            const int itemsTop = items->mapTo(shown, QPoint()).y();
            const int shipmentTop = shipment->mapTo(shown, QPoint()).y();
            return c.sideBySide ? itemsTop == shipmentTop : itemsTop < shipmentTop;
        }));
    }
}

TEST_F(FulfillmentOrderView, CardsShowWhatTheOrderHolds)
{
    BhgOrderModel order = sampleOrder();
    order.referenceNumber.clear();
    order.oaklineMarketZizirId = 0;
    order.customerInfo = BhgOrderCustomerInformation{};
    order.customerInfo->firstName = QStringLiteral("Ada");
    order.deliveryDate = QStringLiteral("2025-01-15");
    BhgOrderCustomerAddresscontactInformation address;
    address.city = QStringLiteral("Springfield");
    address.zipCode = QStringLiteral("62704");
    order.addressAndContactInfoList << address;
    OrderFulfillmentOrderView *shown = open(order);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), QString());
    // With the reference cleared, the page title stays empty while the label on the page shows a
    // dash.
    EXPECT_EQ(text(shown, "orderViewReference"), QStringLiteral("—"));
    EXPECT_EQ(text(shown, "assignedToName"), QStringLiteral("Not Assigned"));
    EXPECT_EQ(TestUtils::detailText(shown, "Ship Via"), QStringLiteral("Not Assigned"));
    EXPECT_EQ(TestUtils::detailText(shown, "Delivery Date"), QStringLiteral("Jan 15, 2025"));
    // Only the filled address parts appear, one per line, with no blank lines for the others.
    EXPECT_EQ(TestUtils::detailText(shown, "Address"), QStringLiteral("Springfield\n62704"));
    // An id of 0 means no store order, so the card is not built at all.
    EXPECT_EQ(named(shown, "zizirCard"), nullptr);
    EXPECT_EQ(text(shown, "orderedItemsHeading"), QStringLiteral("Ordered Items (0)"));
    // Closes the first view so that the second order opens above the shell again. The old pointer
    // is not used after this and is reassigned below.
    navigator().pop();

    // A store order without names has the store card's header alone; a delivery date that is no date stays.
    order.id = 9002;
    order.oaklineMarketZizirId = 2;
    order.customerInfo = BhgOrderCustomerInformation{};
    order.deliveryDate = QStringLiteral("after lunch");
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.name = QStringLiteral("Lamb Rack");
    // The same line is added twice and must count as two items, not be merged into one.
    order.products << line << line;
    shown = open(order);
    ASSERT_TRUE(shown);
    QWidget *zizir = named(shown, "zizirCard");
    ASSERT_TRUE(zizir);
    EXPECT_EQ(text(zizir, "detailsCardTitle"), QStringLiteral("Zizir Information"));
    // Customer information is present but blank, so the card exists without a single value row.
    EXPECT_EQ(named(zizir, "detailValue"), nullptr);
    EXPECT_EQ(TestUtils::detailText(shown, "Delivery Date"), QStringLiteral("after lunch"));
    EXPECT_EQ(text(shown, "orderedItemsHeading"), QStringLiteral("Ordered Items (2)"));
    EXPECT_EQ(shown->findChildren<QLabel *>(QStringLiteral("cartProductName")).size(), 2);
}
