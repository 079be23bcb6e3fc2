// The location list as a user meets it: its layouts by width and stored mode, the search and what it
// sends, a tap that reads the location again, the floating button and a failed load.

#include "PlaceScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationManage.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationView.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryToolbar.h"
#include "features/EquipmentMaintenance/State/EquipmentLocationMainList.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"
#include "lib/ui/ExpandableFab.h"
#include "lib/ui/SkeletonDelegate.h"

#include <QAction>

using TestUtils::waitUntil;

namespace {

// A test counts the calls of this procedure before and after a step, so one extra or missing load
// of the list fails it.
const QString listCall = QStringLiteral("dbo.sp_em_Location_List_Select");
const QString byIdProcedure = QStringLiteral("dbo.sp_em_Location_byID_Select");

class LocationListScreen : public PlaceScreenFixture {
protected:
    // Looked up anew at each use, since opening the page again can replace the body; a pointer
    // kept from before that may belong to the earlier screen.
    EmLocationManage *screen() { return bodyAs<EmLocationManage>(); }
    RegistryListFrame *frame() { return screen()->frame(); }
    // Has to return void, because ASSERT_TRUE leaves the enclosing function with a plain return.
    void openList() { ASSERT_TRUE(openScreen<EmLocationManage>(AppPage::of<Pages::EmLocationManage>())); }
    // Called before openList or showPage in these tests, so that the screen comes up with the mode
    // already stored.
    void storeViewMode(const std::optional<QString> &mode) { storeMode(EmLocationManage::viewModeKey, mode); }
    // Sends real key presses to the field and doesn't clear it first, so a second call adds to the
    // text: "C" and then "old" leave "Cold". Each key is a change of its own for the screen to
    // react to.
    void typeSearch(const QString &text)
    {
        auto *field = find<QLineEdit>("locationSearch");
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // Read from the model and not from a painted view, so it works in list, grid and table mode
    // alike. Row order and repeated names are kept; callers wait for loading to end before they
    // trust the result.
    QStringList names()
    {
        QStringList out;
        for (const PlaceListModel::Row &row : screen()->model()->rows())
            out << row.name;
        return out;
    }
    // Locations 11 to 11 + count - 1 ("Depot 11", ...), after the samples.
    void addDepots(int count)
    {
        // A reference into the simulated server's own data, so the new rows are there for the next
        // list call. It has to run before the list is opened to show up in the first load.
        Json &table = sim.data().table(QStringLiteral("em_locations"));
        for (int id = 11; id < 11 + count; ++id)
            table.push_back(Json{{"ID", id},
                                 {"Code", JsonUtil::toStd(QStringLiteral("DEP-%1").arg(id))},
                                 {"Name", JsonUtil::toStd(QStringLiteral("Depot %1").arg(id))},
                                 {"Description", ""},
                                 {"CreatedDate", "2025-05-01T08:00:00.000"},
                                 {"CreatedBy", "Marta Kovac"}});
    }
};

} // namespace

// The search isn't held back until typing pauses: four keys give four calls, and clearing gives
// one more. The JSON is compared as text, so the order of its keys counts too.
TEST_F(LocationListScreen, SearchSendsTheTextAndClearingReloadsAll)
{
    signIn();
    openList();
    EXPECT_EQ(lastArgument(listCall),
              QStringLiteral(R"({"SearchKey":"","paging_page":1,"paging_limit":20})"));
    // The base for the counts below: "Main" takes it to loads + 4, and the clear action to loads +
    // 5.
    const int loads = callsOf(listCall);
    typeSearch(QStringLiteral("Main"));
    ASSERT_TRUE(waitUntil([&] { return callsOf(listCall) == loads + 4; }));
    EXPECT_TRUE(sentSince(listCall, loads)
                    .contains(QStringLiteral(R"({"SearchKey":"Main","paging_page":1,"paging_limit":20})")));
    // Two sample locations share the name "Main Plant", so the match yields it twice; the list
    // doesn't merge rows of equal name.
    ASSERT_TRUE(waitUntil([this] {
        return !frame()->isLoading() && names() == QStringList{"Main Plant", "Main Plant"};
    }));

    QAction *clear = find<QLineEdit>("locationSearch")->findChild<QAction *>(QStringLiteral("clearSearch"));
    ASSERT_TRUE(clear && clear->isVisible());
    clear->trigger();
    ASSERT_TRUE(waitUntil([&] { return callsOf(listCall) == loads + 5; }));
    EXPECT_EQ(lastArgument(listCall),
              QStringLiteral(R"({"SearchKey":"","paging_page":1,"paging_limit":20})"));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading() && names().size() == 5; }));
}

// Replies can overtake each other when a call goes out per key. The call for "C" is held for 250
// ms while those for "Co", "Col" and "Cold" are answered at once, so the oldest reply comes last
// and has to be dropped.
TEST_F(LocationListScreen, ADelayedOlderReplyNeverReplacesANewerOne)
{
    signIn();
    openList();
    const int loads = callsOf(listCall);
    sim.setFault(listCall, GatewaySim::Fault::delay(250));
    typeSearch(QStringLiteral("C"));
    // The delayed call must be out before the fault is cleared; otherwise it would be answered
    // without delay and nothing would overtake it.
    ASSERT_TRUE(waitUntil([&] { return callsOf(listCall) == loads + 1; }));
    sim.clearFault(listCall);
    typeSearch(QStringLiteral("old"));
    ASSERT_TRUE(waitUntil([&] { return callsOf(listCall) == loads + 4; }));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading(); }));
    EXPECT_EQ(names(), QStringList{"Cold Storage"});
    // 400 ms is longer than the 250 ms delay, so the late reply has come in by the time the names
    // are compared again.
    QTest::qWait(400); // the older reply arrives meanwhile
    EXPECT_EQ(names(), QStringList{"Cold Storage"});
}

TEST_F(LocationListScreen, OnlyTheFirstTwentyAreListedAndCountsReadAsWords)
{
    // Five samples and depots 11 to 26 make 21. A page of 20 holds the samples and fifteen depots,
    // so the last name is "Depot 25" and "Depot 26" is left out.
    addDepots(16); // 21 locations
    // One room and no equipment.
    sim.data()
        .table(QStringLiteral("em_rooms"))
        .push_back(
            Json{{"ID", 90}, {"LocationID", 11}, {"Name", "Hall"}, {"Description", ""}, {"CreatedBy", "x"}});
    signIn();
    openList();
    ASSERT_EQ(screen()->model()->rows().size(), 20);
    EXPECT_EQ(names().first(), "Main Plant");
    EXPECT_EQ(names().last(), "Depot 25");
    // The one room added above belongs to location 11. Its subtitle reads "1 rooms", because the
    // word doesn't change for a count of one.
    const int depot = screen()->model()->rowOfId(11);
    EXPECT_EQ(screen()->model()->index(depot, 0).data(PlaceListModel::SubtitleRole).toString(),
              QStringLiteral("1 rooms  ·  0 equipment"));
    // The list never asks for more.
    frame()->listView()->scrollToBottom();
    QTest::qWait(50);
    EXPECT_EQ(callsOf(listCall), 1);
}

// The cases sit on both sides of each limit. In list mode the master list appears at 700 with 300
// pixels and grows to 360 at 900; in grid mode the columns go from 3 to 4 at 900, to 5 at 1280 and
// to 6 at 1600.
TEST_F(LocationListScreen, WidthAndModeChooseTheLayout)
{
    struct Case {
        int width;
        const char *mode;
        RegistryViewMode shown;
        int masterWidth; // 0: no master list
        int gridColumns; // 0: no grid
    } cases[] = {
        {699, "list", RegistryViewMode::list, 0, 0},    {700, "list", RegistryViewMode::list, 300, 0},
        {899, "list", RegistryViewMode::list, 300, 0},  {900, "list", RegistryViewMode::list, 360, 0},
        {899, "grid", RegistryViewMode::grid, 0, 3},    {900, "grid", RegistryViewMode::grid, 0, 4},
        {1279, "grid", RegistryViewMode::grid, 0, 4},   {1280, "grid", RegistryViewMode::grid, 0, 5},
        {1599, "grid", RegistryViewMode::grid, 0, 5},   {1600, "grid", RegistryViewMode::grid, 0, 6},
        {1000, "table", RegistryViewMode::table, 0, 0},
    };
    signIn();
    // Makes the window wider than the widest case, 1600, so that the frame has room for it.
    app->resize(1700, 900);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        storeViewMode(QString::fromLatin1(c.mode));
        openList();
        setWidth(frame(), c.width);
        EXPECT_EQ(frame()->shownMode(), c.shown);
        EXPECT_EQ(frame()->gridView()->isVisible(), c.gridColumns > 0);
        EXPECT_EQ(frame()->tableView()->isVisible(), c.shown == RegistryViewMode::table);
        // Nothing is selected in a freshly opened list, so the empty detail pane stands beside the
        // master list. At 699 there is no room for a second pane and it stays hidden.
        EXPECT_EQ(frame()->emptyDetailPane()->isVisible(), c.masterWidth > 0);
        if (c.masterWidth > 0) {
            EXPECT_EQ(frame()->listView()->width(), c.masterWidth);
        }
        if (c.gridColumns > 0) {
            EXPECT_EQ(frame()->gridColumns(), c.gridColumns);
        }
    }
}

// At 650 the layout shown and the mode chosen differ: the list stands in for the table, yet the
// table button stays checked. With no pane beside the list, a tap leads to a page of its own,
// which remembers the list as its way back.
TEST_F(LocationListScreen, NarrowTableShowsTheListWithTheTableChosenAndATapOpensTheView)
{
    signIn();
    storeViewMode(QStringLiteral("table"));
    openList();
    setWidth(frame(), 650);
    EXPECT_TRUE(frame()->listView()->isVisible());
    EXPECT_FALSE(frame()->tableView()->isVisible());
    EXPECT_TRUE(find<QToolButton>("view_table")->isChecked());
    tapRow(frame()->listView(), 1);
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmLocationView>() != nullptr; }));
    EXPECT_EQ(bodyAs<EmLocationView>()->panel()->location().name, "Cold Storage");
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading")));
    EXPECT_TRUE(shownPage().as<Pages::EmLocationView>()->returnPage->is<Pages::EmLocationManage>());
}

TEST_F(LocationListScreen, TheToolbarWrapsAndTheSearchKeepsItsWidth)
{
    signIn();
    openList();
    auto *add = find<QPushButton>("addLocationButton");
    auto *search = find<QLineEdit>("locationSearch");
    for (int width : {500, 400}) {
        SCOPED_TRACE(width);
        setWidth(frame(), width);
        EXPECT_EQ(search->width(), RegistryToolbar::searchWidth);
        // Works out from the button's real right edge whether both fit on one row, so the case of
        // 500 follows the button's width instead of a fixed answer.
        const bool fits = add->geometry().right() + 8 + RegistryToolbar::searchWidth + 12 <= width;
        EXPECT_EQ(search->y() > add->y(), !fits);
    }
    // Relies on 400 being the last width of the loop. Without it, the comparison above would also
    // pass if the toolbar never had to wrap.
    EXPECT_GT(search->y(), add->y()); // 400 is too narrow for both on one row
}

TEST_F(LocationListScreen, PlaceholdersShowWhileTheFirstPageLoads)
{
    signIn();
    storeViewMode(QStringLiteral("table"));
    sim.setFault(listCall, GatewaySim::Fault::delay(300));
    // Shows the page without openList, as the checks below need the screen while its first load is
    // still running.
    showPage(AppPage::of<Pages::EmLocationManage>());
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
    setWidth(frame(), 1000);
    ASSERT_TRUE(frame()->isLoading());
    const QAbstractItemModel *shown = frame()->tableView()->model();
    // Six placeholder rows against five sample locations: the row count alone tells the two states
    // apart.
    ASSERT_EQ(shown->rowCount(), 6);
    EXPECT_EQ(shown->index(0, 1).data().toString(), "Location Name");
    EXPECT_EQ(shown->index(0, 2).data().toString(), "LOC-00");
    EXPECT_EQ(shown->index(0, 3).data().toString(), "0");
    EXPECT_TRUE(static_cast<SkeletonDelegate *>(frame()->tableView()->itemDelegate())->isActive());
    EXPECT_FALSE(frame()->emptyView()->isVisible());
    ASSERT_TRUE(waitListed<EmLocationManage>());
    // The model is asked for again, since the pointer above was taken during the load and the view
    // may have another one by now.
    EXPECT_EQ(frame()->tableView()->model()->rowCount(), 5);
}

TEST_F(LocationListScreen, AWideListTapReadsTheLocationAgainIntoThePanel)
{
    addDepots(2);
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setWidth(frame(), 1000);
    // The server's record changed since the list was read: the panel shows the fresh one.
    for (Json &row : sim.data().table(QStringLiteral("em_locations")))
        if (row["ID"] == 12)
            row["Name"] = "Depot Twelve";
    const int before = callsOf(byIdProcedure);
    tapRow(frame()->listView(), screen()->model()->rowOfId(12));
    ASSERT_TRUE(waitUntil([this] { return frame()->detailPanel() != nullptr; }));
    const QList<Json> sent = sim.argumentsOf(byIdProcedure).mid(before);
    // One tap reads the record twice, first with the ID as a string and then as a number. Both
    // forms are part of what is sent, so the texts are compared exactly.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(JsonUtil::dump(sent[0]), R"({"ID":"12"})");
    EXPECT_EQ(JsonUtil::dump(sent[1]), R"({"ID":12})");
    auto *panel = qobject_cast<EmLocationDetailPanel *>(frame()->detailPanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->location().name, "Depot Twelve");
    EXPECT_TRUE(bodyButtons(panel).contains("Close"));

    // Leaving the list mode drops the selection, so coming back shows the empty pane and not the
    // earlier location.
    press("view_table");
    press("view_list");
    EXPECT_EQ(frame()->detailPanel(), nullptr);
    EXPECT_FALSE(screen()->selected().has_value());
    ASSERT_TRUE(frame()->emptyDetailPane()->isVisible());
    EXPECT_EQ(find<QLabel>("registryEmptyDetailText")->text(), "Select a location to view details");
}

TEST_F(LocationListScreen, ARefusedTapChangesNothing)
{
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setWidth(frame(), 1000);
    forceReply(byIdProcedure, ApiEnvelope::refusal(0, "No such location"));
    tapRow(frame()->listView(), 0);
    // Both reads and the end of the busy overlay are awaited first; checked earlier, "nothing
    // changed" would hold simply because no reply had arrived. The refusal's message isn't shown
    // in a bar.
    ASSERT_TRUE(waitUntil([this] { return callsOf(byIdProcedure) == 2; }));
    ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    EXPECT_EQ(frame()->detailPanel(), nullptr);
    EXPECT_TRUE(bars.isEmpty());
}

TEST_F(LocationListScreen, WithoutTheCreateRightTheFloatingButtonStillLeadsOn)
{
    // Set before signIn, so that the session starts without the right.
    grant("MAINT_TECH", "EQM_EM_LOCATION_MANAGE", "hasCreate", false);
    signIn();
    openList();
    // The button is not built at all, rather than hidden or disabled. The two items of the
    // floating button don't depend on this right.
    EXPECT_EQ(screen()->findChild<QPushButton *>(QStringLiteral("addLocationButton")), nullptr);
    ExpandableFab *fab = screen()->fab();
    QStringList labels;
    for (QAbstractButton *item : fab->items())
        labels << item->text();
    EXPECT_EQ(labels, (QStringList{"+ Add Equipment", "Manage Rooms"}));
    QTest::mouseClick(fab->mainButton(), Qt::LeftButton);
    ASSERT_TRUE(fab->isOpen());
    QTest::mouseClick(fab->items().at(1), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
    openList();
    // The floating button is fetched from the new screen, because fab belongs to the one that was
    // left for the rooms page.
    QTest::mouseClick(screen()->fab()->mainButton(), Qt::LeftButton);
    QTest::mouseClick(screen()->fab()->items().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));
}

// The form is given the list as its return page, so it knows where to lead back to.
TEST_F(LocationListScreen, AddLocationOpensTheFormThatReturnsHere)
{
    signIn();
    openList();
    press("addLocationButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmLocationAdd>(); }));
    EXPECT_TRUE(shownPage().as<Pages::EmLocationAdd>()->returnPage->is<Pages::EmLocationManage>());
    EXPECT_TRUE(overlays.contains("Loading..."));
}

TEST_F(LocationListScreen, AFailedLoadShowsTheEmptyViewAndItsErrorAndRetryLoadsAgain)
{
    signIn();
    sim.setFault(listCall, GatewaySim::Fault::malformed());
    showPage(AppPage::of<Pages::EmLocationManage>());
    ASSERT_TRUE(waitListed<EmLocationManage>());
    // The text is taken from the state instead of being written out here, so the test checks that
    // the bar repeats the stored error once, whatever its wording.
    const std::optional<QString> error = container.read(equipmentLocationMainListProvider).state().error;
    ASSERT_TRUE(error.has_value());
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    EXPECT_EQ(bars, QStringList{*error});
    ASSERT_TRUE(frame()->emptyView()->isVisible());
    EXPECT_EQ(find<QLabel>("registryEmptyText")->text(), "No locations found");

    // Cleared before the retry, which would otherwise get the malformed reply again.
    sim.clearFault(listCall);
    auto *retry = find<QPushButton>("registryRetry");
    ASSERT_TRUE(retry->isVisible());
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading() && names().size() == 5; }));
    EXPECT_FALSE(frame()->emptyView()->isVisible());
}
