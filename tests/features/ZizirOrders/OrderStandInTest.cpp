// The stand-in's ordering data as the client reads it: searches and pages with their totals, products
// that can ship from today, allowed ship dates around holidays, and a placed order in the in-process list.

#include "ClientFixture.h"
#include "SentTexts.h"
#include "TestUtils.h"
#include "core/models/DateModel.h"
#include "features/ZizirOrders/Data/BhgStoresService.h"
#include "features/ZizirOrders/Model/BHGOrderItemDetailModel.h"
#include "features/ZizirOrders/State/BhgOrderListProviders.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Each test gets its own fixture object and a fresh storeServer() run, so a test may rewrite a
// table of sim.data() before it asks for anything.
class OrderStandIn : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    // Turns a reply into its rows. A status other than 1 is reported with the server's message
    // through EXPECT, since ASSERT cannot be used in a function that returns a value; parsing
    // therefore goes on after a failure.
    Json rowsOf(const ApiResult &result)
    {
        EXPECT_EQ(result.BHGResposneBase.Status, 1) << result.BHGResposneBase.Message.toStdString();
        return JsonUtil::parse(result.apiResponse);
    }
};

TEST_F(OrderStandIn, EveryOrderAndProductOfTheSamplesReads)
{
    const QList<BhgOrderModel> orders =
        BhgOrderModel::fromJsonList(sim.data().table(QStringLiteral("orders")));
    // Counts distinct statuses, so changing the last sample order of one status fails here even
    // while the number of orders stays at 40 or above.
    QSet<qint64> statuses;
    for (const BhgOrderModel &order : orders)
        statuses.insert(order.orderStatus);
    EXPECT_GE(orders.size(), 40);
    EXPECT_EQ(statuses.size(), 9);
    // Rows are read one at a time so that a bad one is reported and the rest are still tried.
    for (const Json &entry : sim.data().table(QStringLiteral("order_activity_logs")))
        EXPECT_NO_THROW(BHGOrderSessionModel::fromJson(entry));
    EXPECT_GE(BHGZizirProductModel::fromJsonList(sim.data().table(QStringLiteral("products"))).size(), 45);
    for (const Json &detail : sim.data().table(QStringLiteral("item_details")))
        EXPECT_NO_THROW(BHGOrderItemDetailModel::fromJson(detail));
}

TEST_F(OrderStandIn, OrderSearchPagesCarryTheTotalOnEveryRow)
{
    BhgStoresService stores;
    // One page of 50 serves as the reference list: its size is taken as the full total below,
    // which holds only while the matches fit on that page.
    const Json all = rowsOf(await(stores.loadOrdersList(QStringLiteral(
        R"({"SearchKey":"Oakline Market RV","paging_page":1,"paging_limit":50,"orderStatusFilter":[]})"))));
    // At least four matches are needed for a second page of two to be full.
    ASSERT_GT(all.size(), 3u);
    // The same key in lower case must find the same orders.
    const Json second = rowsOf(await(stores.loadOrdersList(QStringLiteral(
        R"({"SearchKey":"oakline market rv","paging_page":2,"paging_limit":2,"orderStatusFilter":[]})"))));
    ASSERT_EQ(second.size(), 2u);
    // Page 2 with a limit of 2 starts after (2 - 1) * 2 = 2 rows, which is index 2 of the full
    // list.
    EXPECT_EQ(second[0]["id"], all[2]["id"]);
    for (const Json &row : second)
        EXPECT_EQ(row["totalRecordCount"], all.size());
}

TEST_F(OrderStandIn, ProductsPageByInventoryAndShipFromTodayOn)
{
    BhgStoresService stores;
    const Json frozen = rowsOf(await(stores.bhgProductsListSelect(QStringLiteral(
        R"({"paging_page":1,"paging_limit":20,"CustomerTypeID":1,"SearchKey":"","SearchSelectedInventory":["3"]})"))));
    const QList<BHGZizirProductModel> products = BHGZizirProductModel::fromJsonList(frozen);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(products.isEmpty());
    for (const BHGZizirProductModel &product : products) {
        EXPECT_EQ(product.inventoryTypeId, 3);
        // Text that is not in this format gives a null date, which sorts before today and so fails
        // as well.
        EXPECT_GE(QDate::fromString(product.nearestAvailableShipDate, QStringLiteral("yyyy-MM-dd")),
                  QDate::currentDate());
    }
    const Json everything = rowsOf(await(stores.bhgProductsListSelect(QStringLiteral(
        R"({"paging_page":3,"paging_limit":20,"CustomerTypeID":2,"SearchKey":"","SearchSelectedInventory":["0"]})"))));
    // Inventory "0" does not narrow the list: two full pages of 20 and these 5 rows make 45
    // products.
    EXPECT_EQ(everything.size(), 5u);
}

TEST_F(OrderStandIn, AllowedShipDatesAreTheNextTenWeekdaysThatAreNotHolidays)
{
    // Replaces the whole table, once with a time part and once without, so both forms of a holiday
    // have to be recognised.
    sim.data().table(QStringLiteral("holidays")) =
        Json::array({Json{{"holiday_date", "2026-12-25T00:00:00"}}, Json{{"holiday_date", "2027-01-01"}}});
    const ApiResult result = await(BhgStoresService().loadAllowedOrderShipDates(
        QStringLiteral(R"({"OrderInputDate":"2026-12-18","customertypeId":1,"oaklinemarketstoreId":1})")));
    const QList<DateModel> dates = DateModel::fromJsonList(rowsOf(result));
    QStringList days;
    for (const DateModel &date : dates)
        days << QDate(date.Year, date.Month, date.Day).toString(QStringLiteral("MM-dd"));
    // The input date, Friday 12-18, is not offered itself. Counting starts on Monday 12-21 and
    // passes over the weekends and the Friday holidays 12-25 and 01-01, so the tenth day is 01-05.
    EXPECT_EQ(days, (QStringList{"12-21", "12-22", "12-23", "12-24", "12-28", "12-29", "12-30", "12-31",
                                 "01-04", "01-05"}));
    EXPECT_EQ(dates.front().FullDate->date(), QDate(2026, 12, 21));
}

TEST_F(OrderStandIn, APlacedOrderShowsFirstInTheInProcessListWithItsCreation)
{
    BhgOrderModel order = BhgOrderModel::empty();
    order.customerTypeId = 1;
    order.oaklineMarketZizirId = 1;
    order.orderStatus = 1;
    const ApiResult saved = await(BhgStoresService().bhgNewOrderSave(JsonUtil::dump(order.toJson())));
    ASSERT_EQ(saved.BHGResposneBase.Status, 1);
    // The order was sent without an id of its own choosing; the one in the reply is what the list
    // and the view are checked against.
    const qint64 id = rowsOf(saved)[0]["id"].get<qint64>();

    auto list = container.watch(bhgOrderPendingListProvider);
    ASSERT_TRUE(waitUntil([&] { return !list->state().isLoading; }));
    ASSERT_FALSE(list->state().items.isEmpty());
    const BhgOrderModel &first = list->state().items.front();
    EXPECT_EQ(first.id, id);
    EXPECT_EQ(first.orderStatus, 1);
    EXPECT_TRUE(first.referenceNumber.startsWith(QStringLiteral("HMB-")));

    const BhgOrderModel viewed =
        await(container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":%1})").arg(id)));
    // The test writes no log entry, so the single one found here comes from the save.
    ASSERT_EQ(viewed.orderSessionList.size(), 1);
    EXPECT_EQ(viewed.orderSessionList.front().sessionTypeID, 1);
}

} // namespace
