// The order open for viewing, against the stand-in: loading by id with the activity log, failures as a
// blank order with a failing result, overlapping loads, comments and build rows.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "OrderTestTexts.h"
#include "SentTexts.h"
#include "TestUtils.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// One load asks these two procedures in turn, the order first, because the log request is built
// from the order's reference number. The names serve both to find what was sent and to place
// faults.
const QString ByIdProcedure = QStringLiteral("dbo.sp_bhg_order_view_byId");
const QString LogProcedure = QStringLiteral("dbo.sp_bhg_order_session_list_select");

// Builds the exact request text, such as {"ID":5005}. Sent requests are compared as text, so key
// case and spacing count.
QString idRequest(qint64 id)
{
    return QStringLiteral(R"({"ID":%1})").arg(id);
}

class OrderView : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    // Fetched anew on each call. Tests load through one call and read the state through the next,
    // so both must reach the same object.
    BhgOrderView &view() { return container.read(bhgOrderViewProvider); }
    // A reference to the live state. A value that must survive the next load has to be copied
    // first, as the tests do with the order they call loaded.
    const AsyncValue<BhgOrderModel> &state() { return view().state(); }
    // Whether the order has been asked for `times` times, the last answered.
    bool reloaded(qsizetype times)
    {
        // Both halves are needed: the count is already reached when the request goes out, and the
        // state is also not loading before the reload begins. One request too many makes this
        // false again.
        return sentTexts(sim, ByIdProcedure).size() == times && !state().isLoading();
    }

    // An order of the stand-in with two lines of one product by pack options 3 and 4 (same line id) and a
    // line without pack options.
    void addBuildOrder()
    {
        // All lines share product id 101, and two of them share the line id L-1 as well, so only
        // the pack option tells those two apart.
        const auto line = [](const char *uuid, bool byOption, int option) {
            return Json{{"id", 101},
                        {"name", "Beef Ribeye"},
                        {"hasScanOption", byOption},
                        {"selectedScanOptionID", option},
                        {"enteredQuantity", 2.0},
                        {"orderUUID", uuid},
                        {"productOrderBuild", Json::array()}};
        };
        Json order{
            {"id", 9001},
            {"orderStatus", 4},
            {"referenceNumber", "HMB-20260101-9001"},
            {"products", Json::array({line("L-1", true, 3), line("L-1", true, 4), line("L-2", false, 0)})}};
        sim.data().table(QStringLiteral("orders")).push_back(order);
    }
};

TEST_F(OrderView, LoadsASampleOrderWithItsActivityLog)
{
    const BhgOrderModel order = await(view().loadOrder(idRequest(5005)));
    // The request passes through unchanged, and once only.
    EXPECT_EQ(sentTexts(sim, ByIdProcedure), QStringList{idRequest(5005)});
    EXPECT_EQ(order.id, 5005);
    EXPECT_EQ(order.bresp.Status, 1);
    // The log is asked for with the id and reference number of the order just received, not with
    // the caller's text.
    EXPECT_EQ(
        sentTexts(sim, LogProcedure),
        QStringList{QStringLiteral(R"({"orderID":5005,"ReferenceNumber":"%1"})").arg(order.referenceNumber)});
    ASSERT_FALSE(order.orderSessionList.isEmpty());
    EXPECT_EQ(order.orderSessionList.front().remarks, QStringLiteral("Order created."));
    EXPECT_EQ(state().kind(), AsyncValue<BhgOrderModel>::Kind::Data);
    // The caller and the state are given equal orders, activity log included.
    EXPECT_EQ(state().value(), order);
}

TEST_F(OrderView, AnEmptyReplyIsTheBlankOrderAndItsLogIsStillAsked)
{
    // Id 0 finds no order. That counts as a success with status 1, and the log is then asked for
    // with the blank order's own values, whereas a failed order request asks for no log.
    const BhgOrderModel order = await(view().loadOrder(idRequest(0)));
    EXPECT_EQ(order.id, 0);
    EXPECT_EQ(order.bresp.Status, 1);
    EXPECT_EQ(sentTexts(sim, LogProcedure),
              QStringList{QStringLiteral(R"({"orderID":0,"ReferenceNumber":""})")});
}

TEST_F(OrderView, RepliesOtherThanSuccessGiveTheBlankOrderWithTheirResultAndKeepTheHeldOne)
{
    const BhgOrderModel loaded = await(view().loadOrder(idRequest(5005)));
    ASSERT_EQ(loaded.bresp.Status, 1);
    // Forgets the log request of the load above, which would otherwise spoil the last check of
    // this test.
    sim.clearRequests();
    struct Case {
        const char *name;
        Json reply;
        BaseResult expected;
    };
    // Server status 0 becomes 999 with its code and message kept, and an empty message is replaced
    // by LoadFailed. Status 2 passes through whole. A status the view does not know, here 3, also
    // becomes 999 but loses its message: "Odd." gives way to LoadFailed.
    const Case cases[] = {
        {"time-out",
         ApiEnvelope::make(0, "NET-408", "Request timed out. Please try again.", {}),
         {999, "NET-408", "Request timed out. Please try again."}},
        {"refusal", ApiEnvelope::make(0, "LOCKED", "Order locked", {}), {999, "LOCKED", "Order locked"}},
        {"refusal without words", ApiEnvelope::make(0, "ERR", "", {}), {999, "ERR", BhgOrderView::LoadFailed}},
        {"no outcome",
         ApiEnvelope::make(2, "NOT-FOUND", "No such order.", "[]"),
         {2, "NOT-FOUND", "No such order."}},
        {"server status 3",
         ApiEnvelope::make(3, "ODD", "Odd.", "[]"),
         {999, "ODD", BhgOrderView::LoadFailed}},
    };
    for (const Case &c : cases) {
        // Each round forces its own reply for the order procedure, so the order held from the
        // first load has to outlast five failures in a row.
        sim.setFault(ByIdProcedure, GatewaySim::Fault::forcedReply(c.reply));
        const BhgOrderModel order = await(view().loadOrder(idRequest(5005)));
        EXPECT_EQ(order.id, 0) << c.name;
        EXPECT_EQ(order.bresp, c.expected) << c.name;
        // The state keeps the order it held, beside the failure.
        EXPECT_TRUE(state().hasError()) << c.name;
        EXPECT_EQ(state().errorText(), c.expected.Message) << c.name;
        EXPECT_EQ(state().value(), loaded) << c.name;
    }
    // None of the five failures went on to ask for the log.
    EXPECT_TRUE(sentTexts(sim, LogProcedure).isEmpty());
}

TEST_F(OrderView, AFailedLogRequestKeepsTheLogTheOrderCarried)
{
    Json &orders = sim.data().table(QStringLiteral("orders"));
    // Gives the stored order a log of its own, which a successful log reply would replace and so
    // hide.
    orders[0]["orderSessionList"] = Json::array(
        {Json{{"id", 1}, {"remarks", "Carried along."}, {"createdDate", "2026-11-02T08:00:00.000"}}});
    sim.setFault(LogProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("No log."))));
    const BhgOrderModel order = await(view().loadOrder(idRequest(orders[0]["id"].get<qint64>())));
    // A refused log leaves the load a success. An unreadable log reply is treated differently and
    // fails the whole load, as the next test shows.
    EXPECT_EQ(order.bresp.Status, 1);
    ASSERT_EQ(order.orderSessionList.size(), 1);
    EXPECT_EQ(order.orderSessionList.front().remarks, QStringLiteral("Carried along."));
}

TEST_F(OrderView, AnUnreadableReplyIsTheBlankOrderWithAFailureAndTheStateKeepsTheError)
{
    const BhgOrderModel loaded = await(view().loadOrder(idRequest(5005)));
    ASSERT_EQ(loaded.bresp.Status, 1);
    // The first reply carries the id as text instead of a number, the second a log row without
    // createdDate. Either one breaks the reading of the records, and both must end in the same
    // failure although the order itself was readable in the second case.
    const std::pair<QString, Json> faults[] = {
        {ByIdProcedure, ApiEnvelope::rows(Json::array({Json{{"id", "5005"}}}))},
        {LogProcedure, ApiEnvelope::rows(Json::array({Json{{"remarks", "no date"}}}))},
    };
    for (const auto &[procedure, reply] : faults) {
        sim.setFault(procedure, GatewaySim::Fault::forcedReply(reply));
        const BhgOrderModel order = await(view().loadOrder(idRequest(5005)));
        EXPECT_EQ(order.id, 0);
        EXPECT_EQ(order.bresp, (BaseResult{999, QStringLiteral("EX9999"), BhgOrderView::LoadFailed}));
        EXPECT_TRUE(state().hasError());
        // The order loaded before stays readable.
        EXPECT_EQ(state().value(), loaded);
        // Without this the order fault would still be in force in the second round, and the log
        // procedure would never be reached.
        sim.clearFaults();
    }
}

TEST_F(OrderView, TheNewestOfTwoOverlappingLoadsSetsTheStateWhateverFinishesLast)
{
    // Holds back the first load only, so that the second one overtakes it.
    sim.setFault(ByIdProcedure, GatewaySim::Fault::delay(300));
    QCoro::Task<BhgOrderModel> older = view().loadOrder(idRequest(5001));
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, ByIdProcedure).size() == 1; }));
    sim.clearFaults();
    const BhgOrderModel newer = await(view().loadOrder(idRequest(5002)));
    EXPECT_EQ(newer.id, 5002);
    // The overtaken load still hands its own order to its caller; only the shared state ignores
    // it. The task can be moved but not copied, hence std::move.
    EXPECT_EQ(await(std::move(older)).id, 5001);
    EXPECT_EQ(state().kind(), AsyncValue<BhgOrderModel>::Kind::Data);
    EXPECT_EQ(state().value().id, 5002);
}

TEST_F(OrderView, ACommentIsConfirmedAndShowsAfterTheReload)
{
    await(view().loadOrder(idRequest(5003)));
    // Takes the reference number from the held order, so the order must be loaded first.
    const QString comment =
        QStringLiteral(
            R"({"ReferenceNumber":"%1","orderID":5003,"Remarks":"Pack on ice.","sessionTypeID":3})")
            .arg(state().value().referenceNumber);
    const BhgOrderModel commented = await(view().orderSessionLogInsert(comment));
    EXPECT_EQ(sentTexts(sim, QStringLiteral("dbo.sp_bhg_order_session_log_insert")), QStringList{comment});
    // The confirmation travels in the bresp of the order returned, which is otherwise the order
    // already open.
    EXPECT_EQ(commented.bresp,
              (BaseResult{1, QStringLiteral("OK"), QStringLiteral("Comment added successfully.")}));
    EXPECT_EQ(commented.id, 5003);
    // No reload of its own.
    EXPECT_EQ(sentTexts(sim, ByIdProcedure).size(), 1);

    const BhgOrderModel reloaded = await(view().loadOrder(idRequest(5003)));
    // New entries go to the end of the log, while the creation entry stands at its front.
    EXPECT_EQ(reloaded.orderSessionList.back().remarks, QStringLiteral("Pack on ice."));
    EXPECT_EQ(reloaded.orderSessionList.back().sessionTypeID, 3);

    sim.setFault(
        QStringLiteral("dbo.sp_bhg_order_session_log_insert"),
        GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Closed order."), "LOCK")));
    // Status 0 is handed on as it came here, whereas a failed load turns it into 999.
    EXPECT_EQ(await(view().orderSessionLogInsert(comment)).bresp,
              (BaseResult{0, QStringLiteral("LOCK"), QStringLiteral("Closed order.")}));
}

TEST_F(OrderView, BuildRowsGoToTheMatchingLineAndTheServersCopyIsReloaded)
{
    // The update names the employee who makes it, so someone has to be signed in for the
    // EmployeeID of 4 expected below; the next test signs nobody in and gets 0.
    const ApiResult signedIn =
        await(LoginAuthFacade().authenticatelogin(QStringLiteral("3110"), QStringLiteral("8642")));
    ASSERT_EQ(signedIn.BHGResposneBase.Status, 1);
    addBuildOrder();
    const BhgOrderModel loaded = await(view().loadOrder(idRequest(9001)));
    ASSERT_EQ(loaded.products.size(), 3);

    // Declared before the watch, whose callback writes to it: locals are destroyed in reverse
    // order, so the watch goes first.
    QList<QList<BHGZizirProductModel>> published;
    auto watch = container.watch(bhgOrderViewProvider, nullptr, [&] {
        if (state().kind() == AsyncValue<BhgOrderModel>::Kind::Data)
            published << state().value().products;
    });
    // The second line, L-1 with option 4. A match on the line id alone would hit the first line
    // too.
    BHGZizirProductModel line = loaded.products[1];
    line.productOrderBuild = QList<BHGBuildProductOrder>{
        BHGBuildProductOrder::fromJson(JsonUtil::parse(QByteArray(OrderTestTexts::buildRow)))};
    const BaseResult result = await(view().updateProductOrderBuildItem(line));
    EXPECT_EQ(result,
              (BaseResult{1, QStringLiteral("OK"), QStringLiteral("Build list saved successfully.")}));
    // The reload follows the answer on its own.
    ASSERT_TRUE(TestUtils::waitUntil([this] { return reloaded(2); }));

    // Value 0 is the first update sent, and JSON written by the view is read back to check its
    // fields.
    const Json sent = JsonUtil::parse(sentTexts(sim, QStringLiteral("dbo.sp_bhg_order_update")).value(0));
    QStringList keys;
    for (const auto &item : sent.items())
        keys << QString::fromStdString(item.key());
    // Compared in the order written, not alphabetically.
    EXPECT_EQ(keys, (QStringList{"UpdateType", "OrderID", "EmployeeID", "ProductOrderUUID", "productOrder"}));
    EXPECT_EQ(sent["UpdateType"], "productOrderBuildUpdate");
    EXPECT_EQ(sent["OrderID"], 9001);
    EXPECT_EQ(sent["EmployeeID"], 4);
    EXPECT_EQ(sent["productOrder"], line.toJson());

    // Published at once with the edit, then the server's copy: only the line by option 4 has the row.
    ASSERT_GE(published.size(), 2);
    // Only the rows change: the line keeps its pack option (hasScanOption) until the reload.
    ASSERT_TRUE(line.hasScanOption);
    // The first publication already holds the edited line, before the server's copy can have
    // arrived.
    EXPECT_EQ(published.front()[1], line);
    // The same three counts must hold for the immediate edit and for the reloaded order.
    for (const auto &products : {published.front(), state().value().products}) {
        EXPECT_EQ(products[0].productOrderBuild->size(), 0);
        EXPECT_EQ(products[1].productOrderBuild->size(), 1);
        EXPECT_EQ(products[2].productOrderBuild->size(), 0);
    }
    EXPECT_EQ(sentTexts(sim, ByIdProcedure).size(), 2);

    // A line without build rows stores an empty list; a line without pack options matches on its id alone.
    published.clear();
    BHGZizirProductModel plain = loaded.products[2];
    plain.productOrderBuild.reset();
    // The stored line has option 0, so a match that still compared options would miss it.
    plain.selectedScanOptionID = 77;
    await(view().updateProductOrderBuildItem(plain));
    // The list was cleared above, so its front is the first publication of this second edit; the
    // reset optional has become an empty list rather than staying unset.
    EXPECT_EQ(published.front()[2].productOrderBuild, QList<BHGBuildProductOrder>{});
    // Lets the reload finish while the list its callback fills still exists.
    ASSERT_TRUE(TestUtils::waitUntil([this] { return reloaded(3); }));
}

TEST_F(OrderView, ARefusedBuildSaveReturnsItsMessageAndStillReloads)
{
    addBuildOrder();
    const BhgOrderModel loaded = await(view().loadOrder(idRequest(9001)));
    sim.setFault(
        QStringLiteral("dbo.sp_bhg_order_update"),
        GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Build list is locked."))));
    // The stand-in stores the rows before it forces the refusal, so the reload may bring them back: the
    // order is judged as published when the update answered, not as the reload leaves it.
    QList<BhgOrderModel> published;
    // Keeps whole orders this time, because the bresp message is what identifies the publication
    // looked for.
    auto watch = container.watch(bhgOrderViewProvider, nullptr, [&] {
        if (state().kind() == AsyncValue<BhgOrderModel>::Kind::Data)
            published << state().value();
    });
    BHGZizirProductModel line = loaded.products[0];
    line.productOrderBuild = QList<BHGBuildProductOrder>{BHGBuildProductOrder::empty()};
    const BaseResult result = await(view().updateProductOrderBuildItem(line));
    EXPECT_EQ(result.Status, 0);
    // The caller gets the server's own words, without waiting for the reload.
    EXPECT_EQ(result.Message, QStringLiteral("Build list is locked."));
    // Answered, the order shows the rows it had again.
    const auto answered = std::ranges::find_if(
        published, [](const BhgOrderModel &o) { return o.bresp.Message == QStringLiteral("Build list is locked."); });
    ASSERT_NE(answered, published.end());
    // The edit was shown first and is taken back once the refusal arrives.
    EXPECT_EQ(answered->products[0].productOrderBuild, loaded.products[0].productOrderBuild);
    ASSERT_TRUE(TestUtils::waitUntil([this] { return reloaded(2); }));
    EXPECT_EQ(
        JsonUtil::parse(sentTexts(sim, QStringLiteral("dbo.sp_bhg_order_update")).value(0))["EmployeeID"], 0);
    // The reload follows: the view holds the server's copy again.
    EXPECT_EQ(sentTexts(sim, ByIdProcedure).size(), 2);
    EXPECT_EQ(state().kind(), AsyncValue<BhgOrderModel>::Kind::Data);
    // The reloaded order brings its own successful result, which replaces the refusal in the
    // state.
    EXPECT_EQ(state().value().bresp.Status, 1);
}

} // namespace
