// The fulfillment list holder against the stand-in: request bodies byte for byte, pages replaced and their
// totals, failures kept as values, and numbered loads.

#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryList.h"

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Checks the order list holder by awaiting its loads and comparing the request bodies and the
// resulting page state. list() reads the holder from the fixture's container, and within a test
// its filters and page carry over from one action to the next, so the order of the table rows
// matters. answer() sets the reply that later loads receive, and has to be called before the load
// it is meant for.
const QString ListCall = QStringLiteral("dbo.sp_bhg_order_list_wdget_weekCal_select");

// `count` rows with ids from `firstId`, each reporting `total` matches.
Json orderRows(int count, int total, int firstId = 1)
{
    // The total is repeated in each row, so a reply without rows carries no total at all.
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back(Json{{"id", firstId + i}, {"referenceNumber", "R"}, {"totalRecordCount", total}});
    return rows;
}

class WeekSummaryList : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    void answer(const Json &rows)
    {
        sim.setFault(ListCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(rows)));
    }

    WidgetPWeekSummaryList &list() { return container.read(widgetPWeekSummaryListProvider); }
    // Refers to the holder's current state, so it is called afresh after each load.
    const PaginatedState<BhgOrderModel> &page() { return list().state(); }
};

} // namespace

TEST_F(WeekSummaryList, RequestsCarryTheTenKeysInOrderLeavingOutWhatIsNotSet)
{
    // The cases run in order on one holder, and each expected body includes what earlier actions
    // left behind: the week given to loadInitial() is still sent by the later filter, paging and
    // reset cases.
    const struct {
        std::function<QCoro::Task<>(WidgetPWeekSummaryList &)> act;
        QString sent;
    } cases[] = {
        {[](WidgetPWeekSummaryList &l) { return l.loadPage(1); },
         QStringLiteral(R"({"paging_page":1,"paging_limit":30,"orderStatusFilter":[0,1,2,3,4,5,6,7,8],)"
                        R"("sortField":"createdDate","sortDirection":"DESC"})")},
        {[](WidgetPWeekSummaryList &l) {
             // The week comes in as JSON text, and its keys are placed between the status list and
             // the sort keys, not appended at the end.
             return l.loadInitial(QStringLiteral(R"({"dateWeekStart":"2025-12-29"})"));
         },
         QStringLiteral(R"({"paging_page":1,"paging_limit":30,"orderStatusFilter":[0,1,2,3,4,5,6,7,8],)"
                        R"("dateWeekStart":"2025-12-29","sortField":"createdDate","sortDirection":"DESC"})")},
        {[](WidgetPWeekSummaryList &l) {
             return l.loadInitial(
                 QStringLiteral(R"({"dateWeekStart":"2025-12-29","selectedDate":"2025-12-30"})"));
         },
         QStringLiteral(R"({"paging_page":1,"paging_limit":30,"orderStatusFilter":[0,1,2,3,4,5,6,7,8],)"
                        R"("dateWeekStart":"2025-12-29","selectedDate":"2025-12-30",)"
                        R"("sortField":"createdDate","sortDirection":"DESC"})")},
        {[](WidgetPWeekSummaryList &l) {
             // An empty assignee counts as not set and is left out, while priority 0 is a real
             // value and is sent. The status list replaces the default 0 to 8.
             return l.applyFilters(
                 {.assignedToFilter = QString(), .priorityFilter = 0, .orderStatusFilter = {1, 2}});
         },
         QStringLiteral(R"({"paging_page":1,"paging_limit":30,"orderStatusFilter":[1,2],)"
                        R"("dateWeekStart":"2025-12-29","selectedDate":"2025-12-30","priorityFilter":0,)"
                        R"("sortField":"createdDate","sortDirection":"DESC"})")},
        {[](WidgetPWeekSummaryList &l) {
             // A new set of filters replaces the old one whole: priority 0 disappears and the
             // statuses return to 0 to 8, though neither is mentioned here. The search text keeps
             // its surrounding spaces.
             return l.applyFilters({.assignedToFilter = QStringLiteral("3110"),
                                    .searchText = QStringLiteral(" ox "),
                                    .shipMethodFilter = 2,
                                    .sortDirection = QStringLiteral("ASC"),
                                    .sortField = QStringLiteral("shipDate")});
         },
         QStringLiteral(
             R"({"paging_page":1,"paging_limit":30,"orderStatusFilter":[0,1,2,3,4,5,6,7,8],)"
             R"("dateWeekStart":"2025-12-29","selectedDate":"2025-12-30","SearchKey":" ox ",)"
             R"("shipMethodFilter":2,"assignedToFilter":"3110","sortField":"shipDate","sortDirection":"ASC"})")},
        {[](WidgetPWeekSummaryList &l) { return l.loadPage(3); },
         QStringLiteral(
             R"({"paging_page":3,"paging_limit":30,"orderStatusFilter":[0,1,2,3,4,5,6,7,8],)"
             R"("dateWeekStart":"2025-12-29","selectedDate":"2025-12-30","SearchKey":" ox ",)"
             R"("shipMethodFilter":2,"assignedToFilter":"3110","sortField":"shipDate","sortDirection":"ASC"})")},
        {[](WidgetPWeekSummaryList &l) { return l.resetFilters(); },
         QStringLiteral(R"({"paging_page":1,"paging_limit":30,"orderStatusFilter":[0,1,2,3,4,5,6,7,8],)"
                        R"("dateWeekStart":"2025-12-29","selectedDate":"2025-12-30",)"
                        R"("sortField":"createdDate","sortDirection":"DESC"})")},
    };
    for (const auto &c : cases) {
        sim.clearRequests();
        await(c.act(list()));
        // Comparing with a list of one also proves that each action sends a single request.
        EXPECT_EQ(sentTexts(sim, ListCall), QStringList{c.sent});
    }
}

TEST_F(WeekSummaryList, APageOfThirtyExpectsMoreAndAnEmptyPageCountsNone)
{
    // Thirty rows fill the page limit, so more are expected; 29 do not. The last pair goes from a
    // total of 120 to an empty page, which shows that the total drops to 0 instead of keeping its
    // former value.
    const struct {
        int rows;
        int total;
        bool more;
        int shownTotal;
    } cases[] = {
        {30, 120, true, 120}, {29, 29, false, 29}, {0, 0, false, 0}, {30, 120, true, 120}, {0, 0, false, 0}};
    for (const auto &c : cases) {
        answer(orderRows(c.rows, c.total));
        await(list().loadPage(2));
        // Rows replace the former page: after 30 and then 29 the list holds 29, not 59.
        EXPECT_EQ(page().items.size(), c.rows);
        EXPECT_EQ(page().hasMore, c.more) << c.rows;
        EXPECT_EQ(page().totalCount, c.shownTotal) << c.rows;
        EXPECT_EQ(page().page, 2);
        EXPECT_FALSE(page().isLoading);
    }
}

TEST_F(WeekSummaryList, AFailedLoadKeepsTheGoodPageAndNamesTheFailure)
{
    // Puts a full page 2 of 120 in place, the state that both failures below must leave intact.
    answer(orderRows(30, 120));
    await(list().loadPage(2));
    // `error` is left empty where the wording is not pinned down; then it is enough that some
    // message is present.
    const struct {
        Json reply;
        std::optional<QString> error;
    } cases[] = {{ApiEnvelope::refusal(0, QStringLiteral("No week")), QStringLiteral("No week")},
                 {ApiEnvelope::rows(Json::array({Json{{"id", "x"}}})), std::nullopt}};
    for (const auto &c : cases) {
        sim.setFault(ListCall, GatewaySim::Fault::forcedReply(c.reply));
        await(list().loadPage(3));
        EXPECT_FALSE(page().isLoading);
        ASSERT_TRUE(page().error);
        if (c.error) {
            EXPECT_EQ(page().error, c.error);
        }
        EXPECT_EQ(page().items.size(), 30);
        // Page 3 was asked for, but the number stays with the rows still shown.
        EXPECT_EQ(page().page, 2);
        EXPECT_EQ(page().totalCount, 120);
        EXPECT_TRUE(page().hasMore);
    }
}

TEST_F(WeekSummaryList, UpdateListItemReplacesEveryRowWithTheIdAndAddsNone)
{
    Json rows = orderRows(3, 3);
    // Gives the third row the id of the first, so the ids are 1, 2, 1 and a single update has to
    // reach two rows.
    rows[2]["id"] = 1;
    answer(rows);
    await(list().loadPage(1));
    // Takes a copy, so editing it leaves the holder's list untouched until updateListItem() is
    // called.
    BhgOrderModel changed = page().items.front();
    changed.referenceNumber = QStringLiteral("CHANGED");
    sim.clearRequests();

    list().updateListItem(changed);
    QStringList references;
    for (const BhgOrderModel &order : page().items)
        references << order.referenceNumber;
    EXPECT_EQ(references,
              (QStringList{QStringLiteral("CHANGED"), QStringLiteral("R"), QStringLiteral("CHANGED")}));

    // No row has id 99, so the update must change nothing and must not append the order.
    changed.id = 99;
    list().updateListItem(changed);
    EXPECT_EQ(page().items.size(), 3);
    EXPECT_EQ(page().items[1].referenceNumber, QStringLiteral("R"));
    // Both updates work on the list in memory; neither fetches the page again.
    EXPECT_TRUE(sim.requests().isEmpty());
}

TEST_F(WeekSummaryList, AReplyToAnOlderLoadIsDroppedAndLoadingLastsForTheNewest)
{
    // The slow reply has five rows with ids from 100 and the quick one two with ids from 200, so
    // the surviving page shows which reply was kept.
    GatewaySim::Fault slow = GatewaySim::Fault::forcedReply(ApiEnvelope::rows(orderRows(5, 5, 100)));
    slow.delayMs = 400;
    sim.setFault(ListCall, slow);
    QCoro::Task<> older = list().loadPage(1);
    // Swapping the reply is safe for the order of events only after the first request has been
    // sent with the slow one in force.
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, ListCall).size() == 1; }));
    answer(orderRows(2, 2, 200));
    await(list().loadPage(2));
    // The older load is still waiting here, yet loading has ended, because it follows the newest
    // load alone.
    EXPECT_FALSE(page().isLoading);
    // Waits out the late reply before the checks, since its five rows could otherwise arrive after
    // them unnoticed.
    await(std::move(older));
    EXPECT_EQ(page().items.size(), 2);
    EXPECT_EQ(page().items.front().id, 200);
    EXPECT_EQ(page().page, 2);
}
