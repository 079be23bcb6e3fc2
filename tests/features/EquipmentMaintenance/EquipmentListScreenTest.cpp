// The equipment list as a user meets it: its layouts by width and stored mode, the search and filters
// and what they send, the selection beside the list, and a failed load.

#include "EquipmentScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentView.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/SkeletonDelegate.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Drops the filter's closing brace and adds the paging keys with a brace of their own:
// {"searchKey":"S"} becomes {"searchKey":"S","paging_page":1,"paging_limit":20}. The filter needs
// at least one key, as the added text starts with a comma. The result is compared as text, so the
// order of the keys counts.
QString firstPage(const QString &filter)
{
    return filter.left(filter.size() - 1) + QStringLiteral(R"(,"paging_page":1,"paging_limit":20})");
}

// Drives the screen with key and mouse events and then compares two sides: what the widgets and
// the model show, and which calls the simulated gateway recorded. The tests count calls from a
// number taken just before the action, so earlier loads do not matter.
class EquipmentListScreen : public EquipmentScreenFixture {
protected:
    QComboBox *combo(const char *name) { return in<QComboBox>(name); }
    // Moves the filter one entry down, as the arrow key does; returns the entry's value.
    QString stepDown(const char *name)
    {
        QComboBox *box = combo(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        // Read after the key press, so it is the new entry's value. As text it can go straight
        // into the expected JSON.
        return box->currentData().toString();
    }
    bool waitFilters()
    {
        // isVisibleTo leaves out whether the window itself is on show; it asks whether the box
        // would be seen once the screen is. Both filters must be there before a test steps through
        // either.
        return waitUntil([this] {
            return combo("locationFilter")->isVisibleTo(screen()) &&
                   combo("roomFilter")->isVisibleTo(screen());
        });
    }
    QStringList names()
    {
        QStringList out;
        // Keeps the model's order, so a comparison checks the sorting as well as the content.
        for (const EmEquipmentModel &record : screen()->model()->items())
            out << record.name;
        return out;
    }
    void typeSearch(const QString &text)
    {
        // The keys go in one by one, so each character is an edit of its own: "Slicer" makes six
        // loads, not one. Text already in the field stays, so "S" followed by "lic" searches for
        // "Slic".
        auto *field = in<QLineEdit>("equipmentSearch");
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void tapButton(const char *name) { QTest::mouseClick(in<QAbstractButton>(name), Qt::LeftButton); }

    // The add entries and button follow the create rights; "Add New" opens the form and loads nothing.
    void checkAddRights(bool granted)
    {
        // The three menus change together because the button and the two filters' add entries are
        // checked together below.
        for (const char *menu : {"EQM_EM_EQUIPMENT_MANAGE", "EQM_EM_LOCATION_MANAGE", "EQM_EM_ROOMS_MANAGE"})
            grant("MAINT_TECH", menu, "hasCreate", granted);
        signIn();
        openList();
        ASSERT_TRUE(waitFilters());
        // Asks whether the button exists, not whether it is visible: without the right it must not
        // be built at all.
        EXPECT_EQ(screen()->findChild<QPushButton *>(QStringLiteral("addEquipmentButton")) != nullptr,
                  granted);
        for (const char *name : {"locationFilter", "roomFilter"}) {
            QComboBox *box = combo(name);
            // findData gives -1 for a value that is missing, so the comparison turns the index
            // into "entry present". The first entry, checked next, must be the same with and
            // without the rights.
            EXPECT_EQ(box->findData(QStringLiteral("AddNew")) >= 0, granted) << name;
            EXPECT_EQ(box->itemText(0), QString::fromLatin1(name).startsWith(QLatin1String("location"))
                                            ? QStringLiteral("All locations")
                                            : QStringLiteral("All rooms"));
        }
        // Without an add entry the End key would land on an ordinary location, so the rest applies
        // to the granted case.
        if (!granted)
            return;
        const int loads = callsOf(listProcedure);
        QComboBox *location = combo("locationFilter");
        location->setFocus();
        // End jumps to the last entry, so this relies on "AddNew" closing the list of locations.
        QTest::keyClick(location, Qt::Key_End);
        ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmLocationAdd>(); }));
        // The form carries the page to go back to, and that must be the equipment list.
        EXPECT_TRUE(shownPage().as<Pages::EmLocationAdd>()->returnPage->is<Pages::EMEquipments>());
        // An unchanged count shows that "AddNew" was not sent as if it were a location to filter
        // by.
        EXPECT_EQ(callsOf(listProcedure), loads);
    }
};

} // namespace

TEST_F(EquipmentListScreen, WidthAndModeChooseTheLayout)
{
    // The rows sit on both sides of each limit: 699 and 700 decide between plain list and grid,
    // 899 and 900 between a master list of 300 and one of 360. At 699 a stored grid is shown as a
    // list without a detail pane, so its master width is 0 although the shown mode is list.
    struct Case {
        int width;
        const char *mode;
        RegistryViewMode shown;
        int masterWidth; // 0: no master list
        int gridColumns; // 0: no grid
    } cases[] = {
        {699, "grid", RegistryViewMode::list, 0, 0},    {700, "grid", RegistryViewMode::grid, 0, 3},
        {900, "list", RegistryViewMode::list, 360, 0},  {899, "list", RegistryViewMode::list, 300, 0},
        {1000, "table", RegistryViewMode::table, 0, 0},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        // The mode is stored before the list opens, so that the new screen starts from it.
        storeViewMode(QString::fromLatin1(c.mode));
        openList();
        setBodyWidth(c.width);
        // The chosen mode and the shown one are separate: a narrow width changes what is shown but
        // must leave the choice alone. In the 699 row the first is grid and the second list.
        EXPECT_EQ(frame()->viewMode(), registryViewModeFromName(QString::fromLatin1(c.mode)));
        EXPECT_EQ(frame()->shownMode(), c.shown);
        EXPECT_EQ(frame()->listView()->isVisible(), c.shown == RegistryViewMode::list);
        EXPECT_EQ(frame()->gridView()->isVisible(), c.gridColumns > 0);
        EXPECT_EQ(frame()->tableView()->isVisible(), c.shown == RegistryViewMode::table);
        EXPECT_EQ(frame()->emptyDetailPane()->isVisible(), c.masterWidth > 0);
        if (c.masterWidth > 0) {
            EXPECT_EQ(frame()->listView()->width(), c.masterWidth);
        }
        if (c.gridColumns > 0) {
            EXPECT_EQ(frame()->gridColumns(), c.gridColumns);
        }
        // One full page of records, whichever view shows it.
        EXPECT_EQ(screen()->model()->rowCount(), 20);
    }
}

TEST_F(EquipmentListScreen, TheStoredModeOpensItsViewAndAnyOtherTextTheGrid)
{
    // The stored text must match a mode's name exactly. "Table" fails on its capital and
    // "_ViewMode.list" on its prefix, so both open the grid, as does having nothing stored.
    struct Case {
        std::optional<QString> stored;
        RegistryViewMode mode;
    } cases[] = {
        {std::nullopt, RegistryViewMode::grid},
        {QStringLiteral("table"), RegistryViewMode::table},
        {QStringLiteral("Table"), RegistryViewMode::grid},
        {QStringLiteral("_ViewMode.list"), RegistryViewMode::grid},
        {QStringLiteral("list"), RegistryViewMode::list},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<none>")).toStdString());
        storeViewMode(c.stored);
        openList();
        // Wide enough for the grid to be shown as a grid; below 700 it would give way to the list
        // and the grid cases would fail.
        setBodyWidth(1000);
        EXPECT_EQ(frame()->shownMode(), c.mode);
        // The buttons are named after the modes, such as "view_table", so the case's mode leads to
        // the button that must be checked.
        EXPECT_TRUE(screen()
                        ->findChild<QToolButton *>(QStringLiteral("view_") + registryViewModeName(c.mode))
                        ->isChecked());
    }
}

TEST_F(EquipmentListScreen, PlaceholdersShowWhileTheFirstPageIsDelayedNeverTheEmptyView)
{
    signIn();
    // The delay has to be in place before the page opens, since opening it sends the first load.
    // The 300 ms leave time to look at the placeholders.
    sim.setFault(listProcedure, GatewaySim::Fault::delay(300));
    showPage(AppPage::of<Pages::EMEquipments>());
    ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
    setBodyWidth(1000);
    ASSERT_TRUE(frame()->isLoading());
    // Asks the view for its model instead of the screen, because the placeholders are what the
    // view is given while the load runs.
    const QAbstractItemModel *shown = frame()->gridView()->model();
    ASSERT_EQ(shown->rowCount(), 6);
    EXPECT_EQ(shown->index(0, 0).data().toString(), QStringLiteral("Equipment Name"));
    // The cast is unchecked, so the grid's delegate has to be a SkeletonDelegate.
    EXPECT_TRUE(static_cast<SkeletonDelegate *>(frame()->gridView()->itemDelegate())->isActive());
    EXPECT_FALSE(frame()->emptyView()->isVisible());
    // A tap on a placeholder is no tap.
    tapRow(frame()->gridView(), 0);
    EXPECT_EQ(callsOf(selectProcedure), 0);

    ASSERT_TRUE(waitLoaded());
    // The model is fetched from the view again, as the one held in "shown" belongs to the loading
    // phase.
    EXPECT_EQ(frame()->gridView()->model()->rowCount(), 20);
    EXPECT_FALSE(frame()->emptyView()->isVisible());
}

TEST_F(EquipmentListScreen, ANewScreenLoadsAfreshWhenTheListOutlivedTheOldOne)
{
    signIn();
    openList();
    typeSearch(QStringLiteral("Saw"));
    // Waits for the row count too: the replies for "S" and "Sa" may come first and end a wait on
    // loading alone too early.
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading() && screen()->model()->rowCount() == 3; }));
    // A save leaves the list loading without a reload of its own.
    EquipmentMain &list = container.read(equipmentMainProvider);
    await(list.addEquipment(EmEquipmentModel::empty()));
    // The case depends on this: the list must still be marked as loading when the new screen
    // opens, or the test would show nothing about that state.
    ASSERT_TRUE(list.state().isLoading);

    const int loads = callsOf(listProcedure);
    openList();
    // Exactly one more load: the leftover loading mark must neither hold back the new screen's
    // request nor double it.
    EXPECT_EQ(callsOf(listProcedure), loads + 1);
    // The earlier search for "Saw" is gone from the filter that is sent, and further down from the
    // search field.
    EXPECT_EQ(lastArgument(listProcedure),
              firstPage(R"({"searchKey":"","selectedLocation":0,"selectedRoom":0})"));
    EXPECT_EQ(screen()->model()->rowCount(), 20);
    EXPECT_EQ(in<QLineEdit>("equipmentSearch")->text(), QString());
}

TEST_F(EquipmentListScreen, EachKeystrokeSendsOneLoadWithTheFullFilter)
{
    signIn();
    openList();
    const int loads = callsOf(listProcedure);
    typeSearch(QStringLiteral("Sa"));
    ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) == loads + 2; }));
    // Each call has a connection of its own, so they may arrive in either order.
    QStringList sent;
    for (const Json &argument : sim.argumentsOf(listProcedure).mid(loads))
        sent << JsonUtil::dump(argument);
    // Sorting makes the order fixed: after the shared start, the closing quote of "S" sorts before
    // the "a" of "Sa".
    sent.sort();
    EXPECT_EQ(sent, (QStringList{firstPage(R"({"searchKey":"S","selectedLocation":0,"selectedRoom":0})"),
                                 firstPage(R"({"searchKey":"Sa","selectedLocation":0,"selectedRoom":0})")}));
    ASSERT_TRUE(waitLoaded());
    // Gives a surplus third call time to arrive before the count is checked again.
    QTest::qWait(50);
    EXPECT_EQ(callsOf(listProcedure), loads + 2);
    EXPECT_EQ(container.read(equipmentMainProvider).state().searchKey, QStringLiteral("Sa"));
}

TEST_F(EquipmentListScreen, ALocationChoiceSendsRoomZeroAndClearingKeepsBothFilters)
{
    signIn();
    openList();
    ASSERT_TRUE(waitFilters());
    // Each choice sends one load; the stand-in records them as they arrive.
    int sentSoFar = callsOf(listProcedure);
    // Steps a filter down, waits for its load and returns the chosen value. The wait needs a count
    // of exactly one more, so a choice that sent two loads would fail once both were recorded. The
    // base count moves along for the next choice.
    const auto choose = [&](const char *filter) {
        const QString value = stepDown(filter);
        EXPECT_TRUE(waitUntil([&] { return callsOf(listProcedure) == sentSoFar + 1; }));
        sentSoFar = callsOf(listProcedure);
        return value;
    };
    const QString room = choose("roomFilter");
    EXPECT_TRUE(lastArgument(listProcedure).contains(QStringLiteral(R"("selectedRoom":)") + room));
    const QString location = choose("locationFilter");
    // A room was chosen just before, yet the load for the new location carries room 0: the reset
    // travels in the same call and needs no second one.
    EXPECT_EQ(
        lastArgument(listProcedure),
        firstPage(
            QStringLiteral(R"({"searchKey":"","selectedLocation":%1,"selectedRoom":0})").arg(location)));
    // The box has to follow the state, or it would still show a room that is no longer being
    // filtered by.
    EXPECT_EQ(combo("roomFilter")->currentData().toString(), QStringLiteral("0"));
    EXPECT_EQ(combo("roomFilter")->currentText(), QStringLiteral("All rooms"));

    // Chosen again after the reset, so that both filters are set when the search is cleared.
    const QString chosenRoom = choose("roomFilter");
    const int before = callsOf(listProcedure);
    typeSearch(QStringLiteral("Slicer"));
    // Six keys, six loads; the clear action below adds the seventh.
    ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) == before + 6; }));
    QAction *clear = in<QLineEdit>("equipmentSearch")->findChild<QAction *>(QStringLiteral("clearSearch"));
    ASSERT_TRUE(clear && clear->isVisible());
    clear->trigger();
    ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) == before + 7; }));
    const QString cleared =
        firstPage(QStringLiteral(R"({"searchKey":"","selectedLocation":%1,"selectedRoom":%2})")
                      .arg(location, chosenRoom));
    QStringList sent;
    // The seven calls may be recorded in any order, so the last one need not be the cleared
    // search. Each expected text is counted among all of them instead.
    for (const Json &argument : sim.argumentsOf(listProcedure).mid(before))
        sent << JsonUtil::dump(argument);
    EXPECT_EQ(sent.count(cleared), 1);
    EXPECT_EQ(sent.count(firstPage(
                  QStringLiteral(R"({"searchKey":"Slicer","selectedLocation":%1,"selectedRoom":%2})")
                      .arg(location, chosenRoom))),
              1);
    ASSERT_TRUE(waitLoaded());
    const EmEquipmentPaginatedState &state = container.read(equipmentMainProvider).state();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ((std::tuple{state.searchKey, state.selectedLocation, state.selectedRoom}),
              (std::tuple{QString(), location.toLongLong(), chosenRoom.toLongLong()}));
    // With the field empty again there is nothing left to clear, so the action hides.
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(EquipmentListScreen, AddEntriesShowWithTheCreateRights)
{
    checkAddRights(true);
}

TEST_F(EquipmentListScreen, AddEntriesStayAwayWithoutTheCreateRights)
{
    checkAddRights(false);
}

TEST_F(EquipmentListScreen, AnOlderSearchsLateReplyNeverReplacesANewerOne)
{
    signIn();
    openList();
    const int loads = callsOf(listProcedure);
    sim.setFault(listProcedure, GatewaySim::Fault::delay(250));
    typeSearch(QStringLiteral("S"));
    // The slow call must have been recorded before the fault is lifted; otherwise "S" might be
    // answered without delay and the replies would not overtake each other.
    ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) == loads + 1; }));
    sim.clearFault(listProcedure);
    typeSearch(QStringLiteral("lic"));
    // Four calls in all: the slow "S", then "Sl", "Sli" and "Slic".
    ASSERT_TRUE(waitUntil([&] { return callsOf(listProcedure) == loads + 4; }));
    ASSERT_TRUE(waitLoaded());
    const QStringList newer = names();
    EXPECT_EQ(newer, (QStringList{"Slicer 1", "Slicer 2", "Slicer 3"}));
    // Longer than the 250 ms delay, so the reply to "S" has come in by the time the names are
    // compared again.
    QTest::qWait(400); // the older reply arrives meanwhile
    EXPECT_EQ(names(), newer);
    EXPECT_EQ(container.read(equipmentMainProvider).state().searchKey, QStringLiteral("Slic"));
}

TEST_F(EquipmentListScreen, NarrowGridShowsThePlainListAndATapOpensTheView)
{
    signIn();
    storeViewMode(QStringLiteral("grid"));
    openList();
    setBodyWidth(699);
    ASSERT_TRUE(frame()->listView()->isVisible());
    EXPECT_FALSE(frame()->emptyDetailPane()->isVisible());
    // Read before the tap, because the view then takes the place of the screen that holds the
    // model.
    const qint64 id = screen()->model()->items().at(1).id;
    tapRow(frame()->listView(), 1);
    // At this width there is no pane beside the list, so the record opens as a page of its own.
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmEquipmentView>() != nullptr; }));
    EXPECT_EQ(bodyAs<EmEquipmentView>()->panel()->equipment().id, id);
    EXPECT_EQ(lastArgument(selectProcedure), QStringLiteral(R"({"ID":%1})").arg(id));
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading")));
    EXPECT_TRUE(shownPage().as<Pages::EmEquipmentView>()->returnPage->is<Pages::EMEquipments>());
}

TEST_F(EquipmentListScreen, ASelectedRecordStaysAfterASearchThatDropsIt)
{
    signIn();
    openFirstBesideTheList();
    // The pointer is kept to show later that it is the same widget, not a new panel for the same
    // record.
    QWidget *panel = frame()->detailPanel();
    const qint64 id = screen()->model()->items().at(0).id;
    EXPECT_TRUE(frame()->listView()->selectionModel()->isSelected(screen()->model()->index(0, 0)));

    typeSearch(QStringLiteral("Slicer"));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading() && screen()->model()->rowCount() == 3; }));
    EXPECT_EQ(frame()->detailPanel(), panel);
    EXPECT_EQ(screen()->selected()->id, id);
    // The record is not among the three rows found, so no row may be marked, even though the panel
    // still shows it.
    EXPECT_FALSE(frame()->listView()->selectionModel()->hasSelection());
}

TEST_F(EquipmentListScreen, GridAndBackShowsTheEmptyDetailPane)
{
    signIn();
    openFirstBesideTheList();
    tapButton("view_grid");
    // Going to the grid drops the selection, and coming back to the list must not bring it back.
    tapButton("view_list");
    EXPECT_EQ(frame()->detailPanel(), nullptr);
    EXPECT_FALSE(screen()->selected().has_value());
    ASSERT_TRUE(frame()->emptyDetailPane()->isVisible());
    EXPECT_EQ(in<QLabel>("registryEmptyDetailText")->text(),
              QStringLiteral("Select an equipment to view details"));
    // The toggle also writes the mode to the preferences, so the last button tapped is the one
    // stored.
    EXPECT_EQ(container.read(sharedPrefsProvider).getString(EMEquipments::viewModeKey),
              QStringLiteral("list"));
}

// The toggle in the app bar marks the mode on show, in both themes: its button is drawn on a ground of its
// own, the others on the bar's.
TEST_F(EquipmentListScreen, TheToggleMarksTheCurrentMode)
{
    signIn();
    openList();
    setBodyWidth(1280);
    // Draws the button into an image and reads a single pixel: halfway across, two pixels from the
    // top.
    const auto groundOf = [this](const char *name) {
        auto *button = in<QToolButton>(name);
        // The padding above the icon, clear of the rounded corners.
        return button->grab().toImage().pixelColor(button->width() / 2, 2).rgba();
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Waits for the theme change to finish, so the colours read below are those of the new
        // theme.
        ASSERT_TRUE(await(container.read(themeProvider).setDarkMode(dark)));
        for (const char *current : {"view_grid", "view_list", "view_table"}) {
            SCOPED_TRACE(current);
            ASSERT_TRUE(TestUtils::click(in<QToolButton>(current)));
            ASSERT_TRUE(waitUntil([&] { return in<QToolButton>(current)->isChecked(); }));
            QList<QRgb> others;
            // Compares the names as text, since two equal literals need not share an address.
            for (const char *other : {"view_grid", "view_list", "view_table"})
                if (QLatin1String(other) != QLatin1String(current))
                    others << groundOf(other);
            ASSERT_EQ(others.size(), 2);
            // The two unmarked buttons must look alike before either can serve as the measure for
            // the marked one. This way the test needs no fixed colours and holds in both themes.
            EXPECT_EQ(others[0], others[1]);
            EXPECT_NE(groundOf(current), others[0]);
        }
    }
}

TEST_F(EquipmentListScreen, ATapAnsweredWithNoRowsOpensNothing)
{
    // The two ways a tap opens a record: as a page from the grid and in the pane beside the list.
    // Neither may happen here.
    struct Case {
        const char *mode;
        bool inPanel;
    } cases[] = {{"grid", false}, {"list", true}};
    signIn();
    // A reply that succeeds but holds no rows, which is a different case from a failed call.
    forceReply(selectProcedure, ApiEnvelope::rows(Json::array()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        storeViewMode(QString::fromLatin1(c.mode));
        openList();
        setBodyWidth(1000);
        const int calls = callsOf(selectProcedure);
        tapRow(c.inPanel ? frame()->listView() : frame()->gridView(), 0);
        // Waits for the call first and the overlay second. Checking the overlay alone could pass
        // before the tap had sent anything.
        ASSERT_TRUE(waitUntil([&] { return callsOf(selectProcedure) == calls + 1; }));
        ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
        // The list is still the page on show, so nothing was opened over it.
        EXPECT_NE(screen(), nullptr);
        EXPECT_EQ(frame()->detailPanel(), nullptr);
    }
}

TEST_F(EquipmentListScreen, AFailedLoadShowsTheEmptyViewAndItsErrorOnce)
{
    signIn();
    openList();
    setBodyWidth(1000);
    // Set after the first page has loaded, so it is the search that fails and not the opening.
    sim.setFault(listProcedure, GatewaySim::Fault::malformed());
    typeSearch(QStringLiteral("G"));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading(); }));
    const std::optional<QString> error = container.read(equipmentMainProvider).state().error;
    ASSERT_TRUE(error.has_value());
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    // The whole list is compared, so this checks both the text and that there is one message.
    EXPECT_EQ(bars, QStringList{*error});
    ASSERT_TRUE(frame()->emptyView()->isVisible());
    EXPECT_EQ(in<QLabel>("registryEmptyText")->text(), QStringLiteral("No equipment found"));
    // Showing the same state again (a width change) tells nothing new.
    setBodyWidth(800);
    tapButton("view_table");
    EXPECT_EQ(bars.size(), 1);
}

TEST_F(EquipmentListScreen, TheListViewAsksForTheNextPageWithItsFilterUntilAShortPage)
{
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setBodyWidth(1000);
    // A full page of 20 is what leaves a next page to ask for.
    ASSERT_EQ(screen()->model()->items().size(), 20);
    const int loads = callsOf(listProcedure);
    EquipmentListModel *model = screen()->model();
    bool spinnerRow = false; // the row of the page on its way, after the records
    QObject::connect(model, &QAbstractItemModel::rowsInserted, screen(), [&](const QModelIndex &, int first) {
        // With 20 records, row 20 lies just past the last one, so a row inserted there has no
        // record behind it. The flag stays set once it has been seen, as the row is gone again
        // when the page arrives.
        spinnerRow = spinnerRow || (first == model->items().size() &&
                                    model->index(first, 0).data(EquipmentListModel::ProgressRole).toBool());
    });
    QScrollBar *scroll = frame()->listView()->verticalScrollBar();
    ASSERT_TRUE(TestUtils::scrollToEnd(frame()->listView()));
    // 20 records and the 8 of the second page. Equal counts also mean that the spinner row has
    // been removed.
    ASSERT_TRUE(waitUntil([&] { return model->items().size() == 28 && model->rowCount() == 28; }));
    EXPECT_TRUE(spinnerRow);
    EXPECT_EQ(callsOf(listProcedure), loads + 1);
    EXPECT_EQ(
        lastArgument(listProcedure),
        QStringLiteral(
            R"({"searchKey":"","selectedLocation":0,"selectedRoom":0,"paging_page":2,"paging_limit":20})"));
    EXPECT_EQ(names().last(), QStringLiteral("Patty Former 1"));

    // Leaves the end and returns to it, which would ask for page 3 if the list still expected
    // more.
    scroll->setValue(0);
    scroll->setValue(scroll->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(callsOf(listProcedure), loads + 1) << "eight rows were the last page";
}
