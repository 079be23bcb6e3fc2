/*
 * Drives the paged main lists of equipment, locations, rooms, schedules and work orders through a
 * simulated gateway and checks their state after each reply. A watched list loads its first page
 * by itself; loadInitial() starts again at page 1 with a filter given as JSON text, and loadMore()
 * appends the next page. A page of 20 rows leaves the list open for more, a shorter one closes it.
 * Tests force a reply before the call that should receive it, and wait for the first load so that
 * it does not mix with later ones. Several tests overlap requests to show that the newest search
 * wins.
 */
#include "EmGatewayFixture.h"
#include "features/EquipmentMaintenance/State/EquipmentLocationMainList.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "features/EquipmentMaintenance/State/EquipmentRoomMainList.h"
#include "features/EquipmentMaintenance/State/PmScheduleMainList.h"
#include "features/EquipmentMaintenance/State/WorkOrderMainList.h"

#include <gtest/gtest.h>

namespace {

const QString RoomList = QStringLiteral("dbo.sp_em_Room_List_Select");

class EmListProvidersTest : public EmGatewayFixture {
protected:
    // Works for lists whose state has an `isLoading` field. A failed load ends loading too, so a
    // true result says that an answer was handled, not that rows arrived.
    template <typename S> bool waitLoaded(const Watch<S> &list)
    {
        return TestUtils::waitUntil([&] { return !list->state().isLoading; });
    }
};

TEST_F(EmListProvidersTest, FirstPageOfEachListComesFromTheStandIn)
{
    auto equipment = container.watch(equipmentMainProvider);
    auto locations = container.watch(equipmentLocationMainListProvider);
    auto rooms = container.watch(equipmentRoomMainListProvider);
    auto schedules = container.watch(pmScheduleMainListProvider);
    auto workOrders = container.watch(workOrderMainListProvider);
    // All five were watched before the first wait, so their loads run side by side although the
    // waits follow one another.
    ASSERT_TRUE(waitLoaded(equipment) && waitLoaded(locations) && waitLoaded(rooms) &&
                waitLoaded(schedules) && waitLoaded(workOrders));

    // 25 pieces of equipment: a full first page; the others fit on one.
    EXPECT_EQ(equipment->state().items.size(), 20);
    EXPECT_TRUE(equipment->state().hasMore);
    EXPECT_EQ(locations->state().items.size(), 5);
    EXPECT_EQ(rooms->state().items.size(), 20);
    // A full page is the sole sign of further rows: 20 of the sample's 22 rooms arrive, so the
    // list has to assume that there is more.
    EXPECT_TRUE(rooms->state().hasMore);
    EXPECT_GT(schedules->state().items.size(), 0);
    EXPECT_GT(workOrders->state().items.size(), 0);
    for (const auto *error : {&equipment->state().error, &locations->state().error, &rooms->state().error})
        EXPECT_FALSE(error->has_value()) << error->value_or(QString()).toStdString();
    // Names and picture addresses are filled in by the stand-in.
    const EmEquipmentModel &first = equipment->state().items.front();
    EXPECT_FALSE(first.locationName.isEmpty());
    // Pages count from 1, and a list watched without a filter sends nothing but the two paging
    // keys.
    EXPECT_EQ(lastArgument(EquipmentList), QStringLiteral(R"({"paging_page":1,"paging_limit":20})"));
}

TEST_F(EmListProvidersTest, EquipmentFilterTravelsAndStaysInTheState)
{
    auto equipment = container.watch(equipmentMainProvider);
    ASSERT_TRUE(waitLoaded(equipment));
    EXPECT_EQ(equipment->state().searchKey, QString());

    // The filter travels as it was given, with the paging keys added at its end, and its three
    // values are also read into the state.
    TestUtils::await(equipment->loadInitial(
        QStringLiteral(R"({"searchKey":"Main","selectedLocation":3,"selectedRoom":0})")));
    EXPECT_EQ(
        lastArgument(EquipmentList),
        QStringLiteral(
            R"({"searchKey":"Main","selectedLocation":3,"selectedRoom":0,"paging_page":1,"paging_limit":20})"));
    EXPECT_EQ(equipment->state().searchKey, QStringLiteral("Main"));
    EXPECT_EQ(equipment->state().selectedLocation, 3);
    EXPECT_EQ(equipment->state().selectedRoom, 0);

    // The stand-in filters by room: every row is of room 6.
    TestUtils::await(
        equipment->loadInitial(QStringLiteral(R"({"searchKey":"","selectedLocation":2,"selectedRoom":6})")));
    // Without this check an empty result would let the loop below pass without looking at a single
    // row.
    ASSERT_FALSE(equipment->state().items.isEmpty());
    for (const EmEquipmentModel &row : equipment->state().items)
        EXPECT_EQ(row.roomID, 6);
    EXPECT_FALSE(equipment->state().hasMore);
}

TEST_F(EmListProvidersTest, FirstPageSizesAndFailures)
{
    // `arrange` sets the forced reply just before the load. An empty `error` means the load must
    // succeed.
    struct Case {
        const char *name;
        std::function<void()> arrange;
        qsizetype items;
        bool hasMore;
        std::optional<QString> error; // "*" for any text
    };
    // Twenty rows leave `hasMore` true, nineteen make it false, and so does an empty page. Each
    // failed load ends with no rows and `hasMore` still true.
    const QList<Case> cases{
        {"twenty rows", [this] { forceRows(RoomList, roomRows(20)); }, 20, true, std::nullopt},
        {"nineteen rows", [this] { forceRows(RoomList, roomRows(19)); }, 19, false, std::nullopt},
        {"no rows", [this] { forceRows(RoomList, Json::array()); }, 0, false, std::nullopt},
        {"no outcome", [this] { forceReply(RoomList, ApiEnvelope::refusal(2, QStringLiteral("Try later"))); },
         0, true, QStringLiteral("Try later")},
        {"dropped connection", [this] { sim.setFault(RoomList, GatewaySim::Fault::dropped()); }, 0, true,
         QStringLiteral("*")},
        {"an object instead of rows",
         [this] {
             // The status says success but the data is one object, so the failure has to come from
             // reading the data and not from the outcome.
             forceReply(RoomList,
                        ApiEnvelope::make(1, QStringLiteral("OK"), {}, QStringLiteral(R"({"ID":1})")));
         },
         0, true, QStringLiteral("*")},
        {"a row the reader refuses",
         [this] {
             // A number where the name should be text spoils the second of three rows, and the
             // whole page is given up: the good rows are not kept.
             Json rows = roomRows(3);
             rows[1]["Name"] = 5;
             forceRows(RoomList, rows);
         },
         0, true, QStringLiteral("*")},
    };
    auto rooms = container.watch(equipmentRoomMainListProvider);
    // The list's own first load must be over, or its reply could arrive in the middle of the first
    // case.
    ASSERT_TRUE(waitLoaded(rooms));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Forced replies stay until they are cleared, so each case begins with none in force.
        sim.clearFaults();
        c.arrange();
        TestUtils::await(rooms->loadInitial(QStringLiteral(R"({"SearchKey":""})")));
        const auto &state = rooms->state();
        EXPECT_FALSE(state.isLoading);
        EXPECT_EQ(state.items.size(), c.items);
        EXPECT_EQ(state.hasMore, c.hasMore);
        EXPECT_EQ(state.page, 1);
        // An assertion and not an expectation, because the lines below read the error's text and
        // need it to be there.
        ASSERT_EQ(state.error.has_value(), c.error.has_value());
        if (c.error) {
            EXPECT_FALSE(state.error->isEmpty());
            if (*c.error != QStringLiteral("*")) {
                EXPECT_EQ(*state.error, *c.error);
            }
        }
    }
}

TEST_F(EmListProvidersTest, LoadMoreAppendsUntilAShortPage)
{
    auto rooms = container.watch(equipmentRoomMainListProvider);
    ASSERT_TRUE(waitLoaded(rooms));
    // The sample's 22 rooms: the second page is short, so nothing more is asked for.
    TestUtils::await(rooms->loadMore(QStringLiteral("{}")));
    EXPECT_EQ(rooms->state().items.size(), 22);
    // The second page held 2 rows, which closed the list, so this call sends nothing and the count
    // stays at 2.
    TestUtils::await(rooms->loadMore(QStringLiteral("{}")));
    EXPECT_EQ(callsOf(RoomList), 2);

    // A full further page leaves the list open for the next; an empty one closes it.
    forceRows(RoomList, roomRows(20));
    TestUtils::await(rooms->loadInitial(QStringLiteral(R"({"SearchKey":"R"})")));
    TestUtils::await(rooms->loadMore(QStringLiteral(R"({"SearchKey":"R"})")));
    // The same twenty rows came twice and all 40 are kept: pages are appended as they are, without
    // dropping repeated ids.
    EXPECT_EQ(rooms->state().items.size(), 40);
    EXPECT_TRUE(rooms->state().hasMore);
    forceRows(RoomList, Json::array());
    TestUtils::await(rooms->loadMore(QStringLiteral(R"({"SearchKey":"R"})")));
    EXPECT_EQ(lastArgument(RoomList),
              QStringLiteral(R"({"SearchKey":"R","paging_page":3,"paging_limit":20})"));
    EXPECT_EQ(rooms->state().items.size(), 40);
    EXPECT_FALSE(rooms->state().hasMore);
    // An empty page still counts as loaded, so the page number moves from 2 to 3 although no row
    // was added.
    EXPECT_EQ(rooms->state().page, 3);
    EXPECT_FALSE(rooms->state().isLoadingMore);

    const int calls = callsOf(RoomList);
    TestUtils::await(rooms->loadMore(QStringLiteral("{}")));
    EXPECT_EQ(callsOf(RoomList), calls);
}

TEST_F(EmListProvidersTest, LoadMoreSendsNothingWhileLoadingAndKeepsItemsOnFailure)
{
    auto workOrders = container.watch(workOrderMainListProvider);
    const QString procedure = QStringLiteral("dbo.sp_mb_em_work_order_list_select");
    // While the first page is on its way nothing more is asked for.
    workOrders->loadMore(QStringLiteral("{}"));
    ASSERT_TRUE(waitLoaded(workOrders));
    EXPECT_EQ(callsOf(procedure), 1);

    Json rows = Json::array();
    // Twenty rows are needed here, because a shorter page would close the list and the loadMore()
    // calls below would send nothing for that reason alone.
    for (int id = 1; id <= 20; ++id)
        rows.push_back(
            Json{{"id", id}, {"work_order_number", QStringLiteral("WO-%1").arg(id).toStdString()}});
    forceRows(procedure, rows);
    TestUtils::await(workOrders->loadInitial(QStringLiteral("{}")));
    ASSERT_EQ(workOrders->state().items.size(), 20);

    // A refused page, held back a little: a second call meanwhile sends nothing.
    GatewaySim::Fault slowRefusal =
        GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Busy")));
    slowRefusal.delayMs = 200;
    sim.setFault(procedure, slowRefusal);
    // Kept running on purpose. `isLoadingMore` must be set by the time the call returns, since it
    // is what holds back the second call.
    auto first = workOrders->loadMore(QStringLiteral("{}"));
    EXPECT_TRUE(workOrders->state().isLoadingMore);
    TestUtils::await(workOrders->loadMore(QStringLiteral("{}")));
    TestUtils::await(std::move(first));
    // The three calls are the first page, the reload with forced rows and the one refused page.
    EXPECT_EQ(callsOf(procedure), 3);

    // It keeps what was loaded; the next call asks for the same page again.
    EXPECT_EQ(workOrders->state().items.size(), 20);
    // The page number moves on success alone. Staying at 1 is what makes the next attempt ask for
    // page 2 again instead of skipping to page 3.
    EXPECT_EQ(workOrders->state().page, 1);
    EXPECT_TRUE(workOrders->state().hasMore);
    EXPECT_FALSE(workOrders->state().isLoadingMore);
    // Unlike a failed first page, a failed further page leaves no error in the state, so the rows
    // already loaded stay on show.
    EXPECT_FALSE(workOrders->state().error.has_value());
    // The slow refusal is still in force, so this call fails as well; what counts is that it was
    // sent and for which page.
    TestUtils::await(workOrders->loadMore(QStringLiteral("{}")));
    EXPECT_EQ(callsOf(procedure), 4);
    EXPECT_EQ(lastArgument(procedure), QStringLiteral(R"({"paging_page":2,"paging_limit":20})"));
}

TEST_F(EmListProvidersTest, OnlyTheLatestSearchIsShown)
{
    auto equipment = container.watch(equipmentMainProvider);
    ASSERT_TRUE(waitLoaded(equipment));

    // The first search's reply is held back and arrives after the second's.
    sim.setFault(EquipmentList, GatewaySim::Fault::delay(300));
    auto slow = equipment->loadInitial(QStringLiteral(R"({"searchKey":"Grinder"})"));
    // The delayed reply must already be tied to the first search before the delay is lifted.
    // Cleared sooner, it might be answered quickly and the order would not be reversed. The two
    // calls are the first load and this search.
    ASSERT_TRUE(waitForCalls(EquipmentList, 2));
    sim.clearFault(EquipmentList);
    TestUtils::await(equipment->loadInitial(QStringLiteral(R"({"searchKey":"Saw"})")));
    // Awaiting the older search makes sure that its late reply has been handled before the state
    // is checked.
    TestUtils::await(std::move(slow));
    ASSERT_FALSE(equipment->state().items.isEmpty());
    for (const EmEquipmentModel &row : equipment->state().items)
        EXPECT_TRUE(row.name.contains(QStringLiteral("Saw"))) << row.name.toStdString();
    EXPECT_EQ(equipment->state().searchKey, QStringLiteral("Saw"));

    // A failure of an earlier search does not replace the later rows either.
    GatewaySim::Fault slowRefusal =
        GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("late")));
    slowRefusal.delayMs = 300;
    sim.setFault(EquipmentList, slowRefusal);
    auto failing = equipment->loadInitial(QStringLiteral(R"({"searchKey":"Slicer"})"));
    // The fourth call, after the first load and the searches for Grinder and Saw.
    ASSERT_TRUE(waitForCalls(EquipmentList, 4));
    sim.clearFault(EquipmentList);
    TestUtils::await(equipment->loadInitial(QStringLiteral(R"({"searchKey":"Saw"})")));
    TestUtils::await(std::move(failing));
    EXPECT_FALSE(equipment->state().error.has_value());
    EXPECT_FALSE(equipment->state().items.isEmpty());
}

TEST_F(EmListProvidersTest, APageBegunBeforeANewSearchIsDropped)
{
    auto rooms = container.watch(equipmentRoomMainListProvider);
    // Twenty rows keep the list open, so the loadMore() below has a next page to ask for.
    forceRows(RoomList, roomRows(20));
    ASSERT_TRUE(waitLoaded(rooms));
    // The further page is answered after 300 ms with twenty rows numbered from 21, well after the
    // new search has finished.
    sim.setFault(RoomList, [&] {
        GatewaySim::Fault fault = GatewaySim::Fault::forcedReply(ApiEnvelope::rows(roomRows(20, 21)));
        fault.delayMs = 300;
        return fault;
    }());
    auto more = rooms->loadMore(QStringLiteral("{}"));
    ASSERT_TRUE(waitForCalls(RoomList, 2));
    // Replaces the delayed reply for the next request; the page already under way keeps its own.
    forceRows(RoomList, roomRows(5, 100));
    TestUtils::await(rooms->loadInitial(QStringLiteral(R"({"SearchKey":"x"})")));
    TestUtils::await(std::move(more));
    // Had the late page been appended, there would be 25 rows and the page number would be 2.
    EXPECT_EQ(rooms->state().items.size(), 5);
    EXPECT_EQ(rooms->state().items.front().id, 100);
    EXPECT_EQ(rooms->state().page, 1);
}

TEST_F(EmListProvidersTest, AReplyToADisposedListGoesNowhere)
{
    sim.setFault(EquipmentList, GatewaySim::Fault::delay(200));
    {
        auto equipment = container.watch(equipmentMainProvider);
        // The request has to be out before the watch ends with this block, otherwise no reply
        // would be left to arrive at a disposed list.
        ASSERT_TRUE(waitForCalls(EquipmentList, 1));
    }
    // Disposal does not happen at once when the last watch goes, so the event loop is given time;
    // the next line checks the outcome.
    TestUtils::waitUntil([&] { return !container.exists(equipmentMainProvider); });
    EXPECT_FALSE(container.exists(equipmentMainProvider));
    // The held-back reply arrives into nothing; a new watcher starts afresh.
    sim.clearFaults();
    auto again = container.watch(equipmentMainProvider);
    // Loading right after being watched shows that nothing of the disposed list's state was taken
    // over.
    EXPECT_TRUE(again->state().isLoading);
    ASSERT_TRUE(waitLoaded(again));
    EXPECT_EQ(again->state().items.size(), 20);
}

} // namespace

TEST_F(EmListProvidersTest, WorkOrderSearchAndPagingComeFromTheStandIn)
{
    auto workOrders = container.watch(workOrderMainListProvider);
    ASSERT_TRUE(waitLoaded(workOrders));
    EXPECT_EQ(workOrders->state().items.size(), 20);
    EXPECT_TRUE(workOrders->state().hasMore);
    TestUtils::await(workOrders->loadMore(QStringLiteral(R"({"SearchKey":""})")));
    // The first 20 and a short page of 6, which closes the list.
    EXPECT_EQ(workOrders->state().items.size(), 26);
    EXPECT_FALSE(workOrders->state().hasMore);

    // The search reads any letter case; statuses come back as stored.
    TestUtils::await(workOrders->loadInitial(QStringLiteral(R"({"SearchKey":"oPeN"})")));
    QStringList statuses;
    for (const EMWorkOrderModel &order : workOrders->state().items)
        statuses << order.status;
    // Both calls tell upper from lower case, so the three spellings stay apart and sort by
    // character code: OPEN, Open, open.
    statuses.removeDuplicates();
    statuses.sort();
    EXPECT_EQ(statuses, (QStringList{"OPEN", "Open", "open"}));
    EXPECT_EQ(lastArgument(QStringLiteral("dbo.sp_mb_em_work_order_list_select")),
              QStringLiteral(R"({"SearchKey":"oPeN","paging_page":1,"paging_limit":20})"));
}
