// The four order lists against the stand-in: first requests byte for byte, page sizes and status
// filters, paging with loadMore, and failures kept as values.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "SentTexts.h"
#include "TestUtils.h"
#include "features/ZizirOrders/State/BhgOrderListProviders.h"

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Each of the four lists loads through this procedure, so faults and recorded texts are looked up
// by this name and not by list.
const QString ListProcedure = QStringLiteral("dbo.sp_bhg_order_list_select");

class OrderLists : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    // Replaces the sample orders with `count` submitted ones, the newest first by id.
    void keepOrders(int count)
    {
        // Status 1 passes the [1,2] filter of the manage and pending lists, but not the filters of
        // the shipped and completed ones. The seconds are 60 - i, so order 1 gets :59 and order 13
        // gets :47; beyond 60 orders the time would no longer be valid.
        Json orders = Json::array();
        for (int i = 1; i <= count; ++i)
            orders.push_back(
                Json{{"id", i},
                     {"orderStatus", 1},
                     {"referenceNumber", JsonUtil::toStd(QStringLiteral("T-%1").arg(i))},
                     {"createdDate",
                      JsonUtil::toStd(
                          QStringLiteral("2026-01-01T00:00:%1.000").arg(60 - i, 2, 10, QLatin1Char('0')))}});
        sim.data().table(QStringLiteral("orders")) = orders;
    }

    // Returns once the first load has ended, which includes a failed one, so callers check the
    // error themselves. A timeout is recorded as a failure, but the list is still returned.
    template <typename S> Watch<S> watchLoaded(const Provider<S> &provider)
    {
        Watch<S> list = container.watch(provider);
        EXPECT_TRUE(waitUntil([&] { return !list->state().isLoading; }));
        return list;
    }
};

TEST_F(OrderLists, FirstRequestsCarryEachListsPageSizeAndStatusFilter)
{
    struct Case {
        std::function<void()> open;
        QString text;
    };
    // The lists have different types, so each needs its own vector. They live outside the lambdas
    // because the shipped and completed states are read again after the loop.
    std::vector<Watch<BhgOrderManageList>> manage;
    std::vector<Watch<BhgOrderPendingList>> pending;
    std::vector<Watch<BhgOrderShippedList>> shipped;
    std::vector<Watch<BhgOrderCompletedList>> completed;
    const Case cases[] = {
        {[&] { manage.push_back(watchLoaded(bhgOrderManageListProvider)); },
         QStringLiteral(R"({"paging_page":1,"paging_limit":10,"orderStatusFilter":[1,2]})")},
        {[&] { pending.push_back(watchLoaded(bhgOrderPendingListProvider)); },
         QStringLiteral(R"({"paging_page":1,"paging_limit":10,"orderStatusFilter":[1,2]})")},
        {[&] { shipped.push_back(watchLoaded(bhgOrderShippedListProvider)); },
         QStringLiteral(R"({"paging_page":1,"paging_limit":20,"orderStatusFilter":[4]})")},
        {[&] { completed.push_back(watchLoaded(bhgOrderCompletedListProvider)); },
         QStringLiteral(R"({"orderStatusFilter":[5],"paging_page":1,"paging_limit":20})")},
    };
    for (const Case &c : cases) {
        // Cleared before each list opens, so the recorded texts hold that list's first request
        // alone. The comparison is on raw text, so key order counts: the completed list puts its
        // filter first.
        sim.clearRequests();
        c.open();
        EXPECT_EQ(sentTexts(sim, ListProcedure), QStringList{c.text});
    }
    // The sample orders in processing and shipped, by the stand-in's filter.
    for (const BhgOrderModel &order : shipped.front()->state().items)
        EXPECT_EQ(order.orderStatus, 4);
    // The loop below would pass on an empty list, so rows must be shown to exist first.
    EXPECT_FALSE(completed.front()->state().items.isEmpty());
    for (const BhgOrderModel &order : completed.front()->state().items)
        EXPECT_EQ(order.orderStatus, 5);
}

TEST_F(OrderLists, AFullFirstPageExpectsMoreAndAShortOneDoesNot)
{
    // Whether more is expected follows from the page being full, not from a total: 10 rows fill
    // the limit of 10 and promise more although no eleventh exists, while 9 or 0 rows end the
    // list.
    for (const auto &[rows, more] : {std::pair{10, true}, std::pair{9, false}, std::pair{0, false}}) {
        keepOrders(rows);
        // The watch ends with each round, and the next round has to load afresh to see the new row
        // count.
        auto list = watchLoaded(bhgOrderPendingListProvider);
        const BhgOrderPage &page = list->state();
        EXPECT_EQ(page.items.size(), rows);
        EXPECT_EQ(page.hasMore, more) << rows;
        EXPECT_EQ(page.page, 1);
        EXPECT_FALSE(page.error) << rows;
    }
}

TEST_F(OrderLists, ARefusedFirstPageLeavesItsMessageAsTheError)
{
    sim.setFault(ListProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("M"))));
    auto list = watchLoaded(bhgOrderShippedListProvider);
    EXPECT_EQ(list->state().error, QStringLiteral("M"));
    EXPECT_TRUE(list->state().items.isEmpty());

    // Now the reply itself succeeds, but its row has a text as id, which the order model refuses.
    // Only the presence of an error is checked, not its wording.
    sim.setFault(ListProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({Json{{"id", "x"}}}))));
    container.invalidate(bhgOrderShippedListProvider);
    ASSERT_TRUE(waitUntil([&] { return !list->state().isLoading; }));
    EXPECT_TRUE(list->state().error);
    EXPECT_TRUE(list->state().items.isEmpty());
}

TEST_F(OrderLists, ManageListPagesUntilAShortPageAndThenAsksNoMore)
{
    // 13 orders make one full page of 10 and a short one of 3, which ends the paging.
    keepOrders(13);
    auto list = watchLoaded(bhgOrderManageListProvider);
    ASSERT_EQ(list->state().items.size(), 10);
    sim.clearRequests();

    // A caller's paging key is replaced in place by the computed one.
    await(list->loadMore(QStringLiteral(R"({"SearchKey":"","paging_page":7})")));
    // paging_page keeps its second place but changes from 7 to 2, and the keys the caller did not
    // give are added at the end.
    EXPECT_EQ(sentTexts(sim, ListProcedure),
              QStringList{QStringLiteral(
                  R"({"SearchKey":"","paging_page":2,"paging_limit":10,"orderStatusFilter":[1,2]})")});
    const ZizirOrderManagePaginatedState &state = list->state();
    // The new rows are appended to the 10 already there, and the oldest order comes last.
    EXPECT_EQ(state.items.size(), 13);
    EXPECT_EQ(state.items.back().referenceNumber, QStringLiteral("T-13"));
    EXPECT_EQ(state.page, 2);
    EXPECT_FALSE(state.hasMore);
    EXPECT_FALSE(state.isLoadingMore);

    // With hasMore false the call returns without a request, so the count is still the one from
    // the first loadMore.
    await(list->loadMore(QStringLiteral(R"({"SearchKey":""})")));
    EXPECT_EQ(sentTexts(sim, ListProcedure).size(), 1);
}

TEST_F(OrderLists, ASecondLoadMoreWhileOneRunsSendsNothing)
{
    keepOrders(25);
    auto list = watchLoaded(bhgOrderPendingListProvider);
    sim.clearRequests();
    // The delay keeps the first request open long enough for the second call to meet it.
    sim.setFault(ListProcedure, GatewaySim::Fault::delay(200));
    // A QCoro task starts running when it is called, so isLoadingMore is already set on the next
    // line, before anything is awaited.
    QCoro::Task<> first = list->loadMore(QStringLiteral("{}"));
    EXPECT_TRUE(list->state().isLoadingMore);
    await(list->loadMore(QStringLiteral("{}")));
    await(std::move(first));
    EXPECT_EQ(sentTexts(sim, ListProcedure).size(), 1);
    // Two pages of 10 out of 25. Had the second call run as well, page 3 would have brought the
    // list to 25.
    EXPECT_EQ(list->state().items.size(), 20);
    EXPECT_EQ(list->state().page, 2);
    EXPECT_TRUE(list->state().hasMore);
}

TEST_F(OrderLists, AFailedFurtherPageKeepsItemsPageAndHasMore)
{
    keepOrders(12);
    auto list = watchLoaded(bhgOrderPendingListProvider);
    // One reply is a refusal, the other reports success but carries data that cannot be parsed.
    // The second round starts from the state the first one left, so it also shows that a failure
    // does not block the next attempt.
    for (const Json &reply : {ApiEnvelope::refusal(0, QStringLiteral("Busy.")),
                              ApiEnvelope::make(1, QStringLiteral("OK"), {}, QStringLiteral("not json"))}) {
        sim.setFault(ListProcedure, GatewaySim::Fault::forcedReply(reply));
        await(list->loadMore(QStringLiteral("{}")));
        EXPECT_EQ(list->state().items.size(), 10);
        EXPECT_EQ(list->state().page, 1);
        EXPECT_TRUE(list->state().hasMore);
        EXPECT_FALSE(list->state().isLoadingMore);
        // Unlike a failed first page, a failed further page leaves no error in the state.
        EXPECT_FALSE(list->state().error);
    }
    // Scrolling again retries the same page.
    sim.clearFault(ListProcedure);
    sim.clearRequests();
    // The page number is still 1 after both failures, so page 2 is asked for and brings the last 2
    // of the 12 orders.
    await(list->loadMore(QStringLiteral("{}")));
    EXPECT_EQ(list->state().items.size(), 12);
    EXPECT_EQ(
        sentTexts(sim, ListProcedure),
        QStringList{QStringLiteral(R"({"paging_page":2,"paging_limit":10,"orderStatusFilter":[1,2]})")});
}

TEST_F(OrderLists, ManageStateAfterAFailureRecoversAndMapsToItsEightKeys)
{
    keepOrders(2);
    // Set before the list is opened, so that the first load is the one that fails.
    sim.setFault(ListProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Down."))));
    auto list = watchLoaded(bhgOrderManageListProvider);
    EXPECT_EQ(list->state().error, QStringLiteral("Down."));

    sim.clearFault(ListProcedure);
    // A successful loadInitial has to clear the old error as well as fill the items.
    await(list->loadInitial(QStringLiteral("{}")));
    const ZizirOrderManagePaginatedState &state = list->state();
    EXPECT_FALSE(state.error);
    ASSERT_EQ(state.items.size(), 2);

    const Json map = state.toMap();
    QStringList keys;
    for (const auto &item : map.items())
        keys << QString::fromStdString(item.key());
    // The order of the keys is checked too. totalCount belongs to the state but is not written.
    EXPECT_EQ(keys, (QStringList{"items", "isLoading", "isLoadingMore", "hasMore", "page", "error",
                                 "searchKey", "bresp"}));
    EXPECT_EQ(map["items"][1], state.items[1].toJson());
    // The result still has Status 2 and empty texts after a successful reload, so it does not show
    // how the load went; the error field does.
    EXPECT_EQ(map["bresp"], (Json{{"Status", 2}, {"Code", ""}, {"Message", ""}}));
    EXPECT_EQ(JsonUtil::parse(state.toJson()), map);
}

TEST_F(OrderLists, ManageStateCopyClearsAnErrorNotGivenAndKeepsItsResult)
{
    ZizirOrderManagePaginatedState state(false, BaseResult{1, QStringLiteral("OK"), QStringLiteral("Done")});
    state.error = QStringLiteral("old");
    state.totalCount = 4;
    // This copy does not keep everything it is not given: the error is dropped and totalCount goes
    // from 4 back to 0, while the result is carried over. Code that needs the old error must pass
    // it again.
    const ZizirOrderManagePaginatedState copy = state.copyWith({.page = 3});
    EXPECT_FALSE(copy.error);
    EXPECT_EQ(copy.page, 3);
    EXPECT_EQ(copy.bresp, state.bresp);
    EXPECT_EQ(copy.totalCount, 0);
    EXPECT_EQ(copy.searchKey, QString());
}

} // namespace
