// The room list as a user meets it: its layouts by width and stored mode, the search, the pages the list
// view asks for as it nears its end, and a tap that reads the room again.

#include "PlaceScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomManage.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomView.h"
#include "features/EquipmentMaintenance/State/EquipmentRoomMainList.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"

#include <QAction>
#include <QScrollBar>

using TestUtils::waitUntil;

namespace {

// Exercises the room list against the simulated server by resizing, scrolling, searching and
// tapping, then counting the calls made. The stored view mode and the frame's width together
// choose the layout, and each layout feeds scrolling into the same paging. Opening the list costs
// one call, so the counts in the tests start from there. Faults delay or spoil single procedures
// to bring about overlaps and failures that would otherwise depend on timing.
const QString roomListCall = QStringLiteral("dbo.sp_em_Room_List_Select");
const QString roomByIdProcedure = QStringLiteral("dbo.sp_em_Room_byID_Select");

// The exact text of a request without a search: the key is an empty string rather than null, pages
// count from 1 and each asks for 20 rooms.
QString pageRequest(int number)
{
    return QStringLiteral(R"({"SearchKey":"","paging_page":%1,"paging_limit":20})").arg(number);
}

class RoomListScreen : public PlaceScreenFixture {
protected:
    EmRoomManage *screen() { return bodyAs<EmRoomManage>(); }
    // Valid only while the list is the page shown, since screen() is null on any other page.
    RegistryListFrame *frame() { return screen()->frame(); }
    void openList() { ASSERT_TRUE(openScreen<EmRoomManage>(AppPage::of<Pages::EmRoomManage>())); }
    void storeViewMode(const std::optional<QString> &mode) { storeMode(EmRoomManage::viewModeKey, mode); }
    void typeSearch(const QString &text)
    {
        auto *field = find<QLineEdit>("roomSearch");
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void scrollToEnd(QAbstractItemView *view)
    {
        QScrollBar *bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    // Counts loaded rooms only: it gives 20 while a further page is still to come, so a progress
    // row is not included.
    int rows() { return int(screen()->model()->rows().size()); }
};

} // namespace

TEST_F(RoomListScreen, WidthAndModeChooseTheLayout)
{
    // The pairs sit on either side of each limit: at 699 there is no detail pane, from 700 the
    // list beside it is 300 wide, and from 900 it is 360. A masterWidth of 0 means no pane. An
    // unknown mode and a missing one both give the grid.
    struct Case {
        int width;
        std::optional<QString> mode;
        RegistryViewMode shown;
        int masterWidth;
    } cases[] = {
        {700, "list", RegistryViewMode::list, 300},  {699, "list", RegistryViewMode::list, 0},
        {900, "list", RegistryViewMode::list, 360},  {899, "list", RegistryViewMode::list, 300},
        {1000, "Rooms", RegistryViewMode::grid, 0},  {1000, std::nullopt, RegistryViewMode::grid, 0},
        {1000, "table", RegistryViewMode::table, 0},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        storeViewMode(c.mode);
        openList();
        // The width changes after the screen has opened, so the layout has to follow a resize and
        // not just the size at the start.
        setWidth(frame(), c.width);
        EXPECT_EQ(frame()->shownMode(), c.shown);
        EXPECT_EQ(frame()->emptyDetailPane()->isVisible(), c.masterWidth > 0);
        if (c.masterWidth > 0) {
            EXPECT_EQ(frame()->listView()->width(), c.masterWidth);
        }
    }
}

TEST_F(RoomListScreen, ANarrowTapOpensTheViewAndAWideOneThePanel)
{
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setWidth(frame(), 700);
    tapRow(frame()->listView(), 0);
    ASSERT_TRUE(waitUntil([this] { return frame()->detailPanel() != nullptr; }));
    EXPECT_EQ(lastArgument(roomByIdProcedure), QStringLiteral(R"({"ID":1})"));
    EXPECT_TRUE(bodyButtons(frame()->detailPanel()).contains("Close"));

    setWidth(frame(), 699);
    // One pixel less than before turns the same tap from opening a panel into opening a page.
    tapRow(frame()->listView(), 1);
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmRoomView>() != nullptr; }));
    EXPECT_EQ(bodyAs<EmRoomView>()->panel()->room().name, "Cutting Room");
    EXPECT_TRUE(overlays.contains("Loading"));
}

TEST_F(RoomListScreen, AnEmptySearchIsSentAsTextAndOnlyAnEmptyFirstPageShowsNoRooms)
{
    signIn();
    openList();
    typeSearch(QStringLiteral("x"));
    // Opening was the first call and the typed letter makes the second; clearing the field then
    // makes the third.
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomListCall) == 2; }));
    find<QLineEdit>("roomSearch")->findChild<QAction *>(QStringLiteral("clearSearch"))->trigger();
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomListCall) == 3; }));
    EXPECT_EQ(lastArgument(roomListCall), pageRequest(1));
    typeSearch(QStringLiteral("Nowhere"));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading() && frame()->isEmptyShown(); }));
    EXPECT_EQ(find<QLabel>("registryEmptyText")->text(), "No rooms found");
}

TEST_F(RoomListScreen, TheListViewAsksForTheNextPageNearItsEndUntilAShortPage)
{
    // The server has 22 rooms of its own. The second page holds 19, fewer than the limit of 20,
    // and that marks the end.
    addRooms(17); // 39 rooms: pages of 20 and 19
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setWidth(frame(), 1000);
    ASSERT_EQ(rows(), 20);
    scrollToEnd(frame()->listView());
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomListCall) == 2; }));
    EXPECT_EQ(lastArgument(roomListCall), pageRequest(2));
    ASSERT_TRUE(waitUntil([this] { return rows() == 39; }));
    scrollToEnd(frame()->listView());
    // A short pause gives an unwanted third request time to show up before the count.
    QTest::qWait(50);
    EXPECT_EQ(callsOf(roomListCall), 2);
}

TEST_F(RoomListScreen, GridAndTablePageAsTheListDoes)
{
    addRooms(17);
    signIn();
    for (const char *mode : {"grid", "table"}) {
        SCOPED_TRACE(mode);
        storeViewMode(QString::fromLatin1(mode));
        openList();
        setWidth(frame(), 1000);
        ASSERT_EQ(rows(), 20);
        // The list is opened anew for each mode and calls add up over the test, so the count is
        // compared with this starting value.
        const int calls = callsOf(roomListCall);
        QAbstractItemView *view = QLatin1String(mode) == QLatin1String("grid")
                                      ? static_cast<QAbstractItemView *>(frame()->gridView())
                                      : frame()->tableView();
        scrollToEnd(view);
        ASSERT_TRUE(waitUntil([&] { return rows() == 39; }));
        EXPECT_EQ(callsOf(roomListCall), calls + 1);
        EXPECT_EQ(lastArgument(roomListCall), pageRequest(2));
    }
}

TEST_F(RoomListScreen, ASearchDropsAPageStillOnItsWay)
{
    addRooms(17);
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setWidth(frame(), 1000);
    // Only the second page is held back. The fault is lifted once that call has been counted, so
    // the searches are answered without delay and overtake it.
    sim.setFault(roomListCall, GatewaySim::Fault::delay(250));
    scrollToEnd(frame()->listView());
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomListCall) == 2; }));
    sim.clearFault(roomListCall);
    typeSearch(QStringLiteral("Bay 1"));
    // Two calls came before, and each of the five characters of "Bay 1" sends its own search,
    // which makes seven.
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomListCall) == 7; }));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading(); }));
    QTest::qWait(400); // the page arrives meanwhile
    // Rooms 101 to 117 all match, which gives 17. The late page would add its rooms to them if it
    // were not dropped.
    EXPECT_EQ(rows(), 17);
    EXPECT_EQ(screen()->model()->rows().first().name, "Bay 101");
}

TEST_F(RoomListScreen, ScrollingDuringTheFirstLoadSendsNothing)
{
    addRooms(17);
    signIn();
    storeViewMode(QStringLiteral("list"));
    sim.setFault(roomListCall, GatewaySim::Fault::delay(300));
    showPage(AppPage::of<Pages::EmRoomManage>());
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
    // Makes sure the scroll really falls within the first load; otherwise the single call counted
    // below would prove nothing.
    ASSERT_TRUE(frame()->isLoading());
    scrollToEnd(frame()->listView());
    ASSERT_TRUE(waitListed<EmRoomManage>());
    QTest::qWait(50);
    EXPECT_EQ(callsOf(roomListCall), 1);
}

TEST_F(RoomListScreen, AMalformedTapReplyShowsItsFailureAndARefusalNothing)
{
    signIn();
    openList();
    setWidth(frame(), 1000);
    sim.setFault(roomByIdProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "No such room")));
    tapRow(frame()->gridView(), 0);
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomByIdProcedure) == 1; }));
    // Waits for the call first and the overlay second, since before the call the overlay might not
    // be up yet and the wait would pass too early.
    ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_NE(screen(), nullptr);

    // The ID is text where a number is expected, so the reply arrives but cannot be read as a
    // room.
    forceReply(roomByIdProcedure, ApiEnvelope::rows(Json::array({Json{{"ID", "one"}}})));
    tapRow(frame()->gridView(), 0);
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    // The reader's own words go to the log, never to the user.
    EXPECT_EQ(bars.first(), QStringLiteral("The server's reply could not be read."));
    EXPECT_NE(screen(), nullptr);
}

TEST_F(RoomListScreen, AddRoomFollowsTheCreateRight)
{
    grant("MAINT_TECH", "EQM_EM_ROOMS_MANAGE", "hasCreate", false);
    signIn();
    openList();
    // Searches directly because find() would fail the test on a missing widget. Without the right
    // the button is not created, rather than just hidden.
    EXPECT_EQ(screen()->findChild<QPushButton *>("addRoomButton"), nullptr);
}

TEST_F(RoomListScreen, AFailedFirstPageShowsNoRoomsAndItsError)
{
    signIn();
    sim.setFault(roomListCall, GatewaySim::Fault::malformed());
    showPage(AppPage::of<Pages::EmRoomManage>());
    ASSERT_TRUE(waitListed<EmRoomManage>());
    const std::optional<QString> error = container.read(equipmentRoomMainListProvider).state().error;
    ASSERT_TRUE(error.has_value());
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    // Comparing the whole list proves that the stored error is shown word for word and in one bar
    // only.
    EXPECT_EQ(bars, QStringList{*error});
    EXPECT_TRUE(frame()->isEmptyShown());
}
