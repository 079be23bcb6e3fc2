// The order services and the store facade against the stand-in: texts pass through unchanged, replies come
// back as sent, and the facade's checks answer without a call.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "SentTexts.h"
#include "TestUtils.h"
#include "features/ZizirOrders/Data/BhgStoresService.h"
#include "features/ZizirOrders/Data/BhgZizirFacade.h"
#include "features/ZizirOrders/Data/OrderFulfillmentService.h"

#include <functional>

using TestUtils::await;

namespace {

// Each test gets its own store server, so faults and recorded requests do not carry over from one
// test to the next.
class OrderServices : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }
};

TEST_F(OrderServices, EveryCallSendsItsTextUnchangedAndReturnsTheReplyAsItCame)
{
    // The lambdas below hold both services by reference, so they are declared first and outlive
    // each awaited call.
    BhgStoresService stores;
    OrderFulfillmentService fulfillment;
    using Call = std::function<QCoro::Task<ApiResult>(QString)>;
    // Ties each service method to the procedure it has to call. A method is covered only if it has
    // a row here.
    const std::pair<const char *, Call> calls[] = {
        {"dbo.sp_bhg_order_list_select", [&](QString t) { return stores.loadOrdersList(t); }},
        {"dbo.sp_mb_bhg_orders_searchitems", [&](QString t) { return stores.bhgProductsListSelect(t); }},
        {"dbo.sp_bhg_order_view_byId", [&](QString t) { return stores.bhgOrderSelectByID(t); }},
        {"dbo.sp_bhg_order_getAllowedShipDate",
         [&](QString t) { return stores.loadAllowedOrderShipDates(t); }},
        {"dbo.sp_bhg_orders_New_Save", [&](QString t) { return stores.bhgNewOrderSave(t); }},
        {"dbo.sp_mb_bhg_stores_selectbyID", [&](QString t) { return stores.getZizirInfoByID(t); }},
        {"dbo.sp_mb_bhg_item_details_Select", [&](QString t) { return stores.getZizirItemDetailSelect(t); }},
        {"dbo.sp_bhg_order_list_wdget_weekCal_select",
         [&](QString t) { return fulfillment.getPagedOrderList(t); }},
        {"dbo.sp_bhg_order_session_list_select",
         [&](QString t) { return fulfillment.getOrderSessionList(t); }},
        {"dbo.sp_mb_ZURivuze_Search", [&](QString t) { return fulfillment.zuRivuzeSearch(t); }},
        {"dbo.sp_bhg_order_count_calendar_widget",
         [&](QString t) { return fulfillment.getWidgetWSCTotalCounts(t); }},
        {"dbo.sp_bhg_order_update", [&](QString t) { return fulfillment.orderUpdate(t); }},
        {"dbo.sp_bhg_order_session_log_insert",
         [&](QString t) { return fulfillment.orderSessionLogListInsert(t); }},
    };
    // Spacing and key order a re-encoding would change.
    const QString text = QStringLiteral(R"({"z":1, "ID":0,"a":[2.50,"x"]})");
    for (const auto &[procedure, call] : calls) {
        const QString name = QString::fromLatin1(procedure);
        // The reply has Status 2, a code and a message of its own, so a service that reduced
        // replies to plain success or failure would be noticed.
        sim.setFault(name, GatewaySim::Fault::forcedReply(ApiEnvelope::make(
                               2, QStringLiteral("NOPE"), QStringLiteral("Held back."), "[]")));
        const ApiResult result = await(call(text));
        // Looks under the expected procedure name only, so a call sent to another one shows up as
        // an empty list. The single entry also shows that the text was sent once.
        EXPECT_EQ(sentTexts(sim, name), QStringList{text}) << procedure;
        EXPECT_EQ(result.BHGResposneBase,
                  (BaseResult{2, QStringLiteral("NOPE"), QStringLiteral("Held back.")}))
            << procedure;
    }
}

TEST_F(OrderServices, AFailedCallComesBackOnceAsAResult)
{
    // An HTTP error has to come back as an ordinary result with Status 0 and the HTTP status in
    // its code, not as an exception. One recorded request means that it was not tried again.
    sim.setFault(QStringLiteral("dbo.sp_bhg_order_view_byId"), GatewaySim::Fault::status(503, "busy"));
    const ApiResult result = await(BhgStoresService().bhgOrderSelectByID(QStringLiteral(R"({"ID":0})")));
    EXPECT_EQ(result.BHGResposneBase.Status, 0);
    EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("HTTP-503"));
    EXPECT_EQ(sentTexts(sim, QStringLiteral("dbo.sp_bhg_order_view_byId")).size(), 1);
}

TEST_F(OrderServices, StoreLookupRefusesStoreZeroWithoutACallAndReadsAStore)
{
    const QString procedure = QStringLiteral("dbo.sp_mb_bhg_stores_selectbyID");
    // Id 0 is answered by the facade itself. The whole message is compared, so its wording here
    // and in the facade must change together.
    const ApiResult refused = await(BhgZizirFacade().getBHGZizirByID(0));
    EXPECT_EQ(refused.BHGResposneBase,
              (BaseResult{0, QStringLiteral("VAL-001"),
                          QStringLiteral("Validation Error - ZizirId connot be zero")}));
    EXPECT_TRUE(sentTexts(sim, procedure).isEmpty());

    const ApiResult found = await(BhgZizirFacade().getBHGZizirByID(2));
    // The facade takes a plain number and builds the request text itself, unlike the services,
    // which are handed a finished text.
    EXPECT_EQ(sentTexts(sim, procedure), QStringList{QStringLiteral(R"({"ID":2})")});
    ASSERT_EQ(found.BHGResposneBase.Status, 1);
    // The reply is JSON inside JSON: the response text holds an array of rows, and the order is
    // again a text in the row's jsonReturnString column, so it takes two parses.
    const Json row = JsonUtil::parse(found.apiResponse).at(0);
    const Json order = JsonUtil::parse(JsonUtil::readText(row, "jsonReturnString"));
    EXPECT_EQ(order["customerInfo"]["companyName"], "Oakline Market MHB");
    EXPECT_EQ(order["oaklineMarketZizirId"], 2);
}

TEST_F(OrderServices, ItemDetailOfTheStandInWithTheCustomersPackOptions)
{
    // The second argument is the customer type. It is sent along with the item id and decides
    // which pack options come back.
    const BHGOrderItemDetailModel detail = await(BhgZizirFacade().getBHGOrderItemDetail(104, 2));
    EXPECT_EQ(sentTexts(sim, QStringLiteral("dbo.sp_mb_bhg_item_details_Select")),
              QStringList{QStringLiteral(R"({"ID":104,"CustomerTypeID":2})")});
    EXPECT_EQ(detail.ID, 104);
    EXPECT_EQ(detail.Name, QStringLiteral("Beef Chuck Roast"));
    // The list may be missing altogether, so this must hold before its size is read.
    ASSERT_TRUE(detail.ScanOptionList);
    // Three options, one of them not offered to customers.
    EXPECT_EQ(detail.ScanOptionList->size(), 2);
    ASSERT_TRUE(detail.inventoryProductInfo);
    // Compared with today and not with a fixed date, so the test does not age. A text in another
    // format would give an invalid date, which sorts before today and fails.
    EXPECT_GE(QDate::fromString(detail.NearestAvailableShipDate, QStringLiteral("yyyy-MM-dd")),
              QDate::currentDate());
    // Customer type 1 gets all three options for the same item.
    EXPECT_EQ(await(BhgZizirFacade().getBHGOrderItemDetail(104, 1)).ScanOptionList->size(), 3);
}

TEST_F(OrderServices, AFailedItemDetailLookupIsTheEmptyDetailWithTheAskedId)
{
    const QString procedure = QStringLiteral("dbo.sp_mb_bhg_item_details_Select");
    // Item 0 is answered without a request. The option list is then missing, not merely empty.
    const BHGOrderItemDetailModel none = await(BhgZizirFacade().getBHGOrderItemDetail(0, 2));
    EXPECT_EQ(none.ID, 0);
    EXPECT_FALSE(none.ScanOptionList);
    EXPECT_TRUE(sentTexts(sim, procedure).isEmpty());

    // Four different failures: no row, a refusal, a row whose ID is a text, and data that is not
    // valid JSON.
    const std::pair<const char *, Json> replies[] = {
        {"empty array", ApiEnvelope::rows(Json::array())},
        {"refused", ApiEnvelope::refusal(0, QStringLiteral("No access."))},
        {"unreadable row", ApiEnvelope::rows(Json::array({Json{{"ID", "104"}}}))},
        {"not JSON", ApiEnvelope::make(1, QStringLiteral("OK"), {}, QStringLiteral("[{"))},
    };
    for (const auto &[name, reply] : replies) {
        sim.setFault(procedure, GatewaySim::Fault::forcedReply(reply));
        // Each failure gives the same result, the empty detail with the asked id filled in, so a
        // caller cannot tell from it what went wrong.
        BHGOrderItemDetailModel expected = BHGOrderItemDetailModel::empty();
        expected.ID = 104;
        EXPECT_EQ(await(BhgZizirFacade().getBHGOrderItemDetail(104, 1)), expected) << name;
    }
}

} // namespace
