// The work-order list as a user meets it: rights, the list, table and split view by width and stored
// mode, what the search and paging send to the stand-in, the panel beside the list, the empty and failed
// states.

#include "../EmScreenFixture.h"
#include "core/settings/SharedPreferences.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderMain.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderView.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/WorkOrderDetailPanel.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"
#include "features/EquipmentMaintenance/State/WorkOrderListModel.h"
#include "features/EquipmentMaintenance/State/WorkOrderMainList.h"
#include "widgets/NoAccessView.h"
#include "widgets/RegistryListFrame.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

const QString listProcedure = QStringLiteral("dbo.sp_mb_em_work_order_list_select");

// Builds the exact argument text of a first page, key order included, for comparison with a dumped
// call. The search text is inserted as it is, so it must not contain characters that JSON would
// escape.
QString firstPage(const char *search)
{
    return QStringLiteral(R"({"SearchKey":"%1","paging_page":1,"paging_limit":20})")
        .arg(QLatin1String(search));
}

// Works on the list page on show. screen() is null while another page is up, and frame() goes
// through it without a check, so a test has to wait for the screen first. The usual order is
// storeViewMode, openList, then setBodyWidth, because a page opened earlier would not start from
// the stored mode.
class WorkOrderListScreen : public EmScreenFixture {
protected:
    EmWorkOrderMain *screen() { return bodyAs<EmWorkOrderMain>(); }
    RegistryListFrame *frame() { return screen()->frame(); }
    template <typename W = QWidget> W *in(const char *name)
    {
        W *widget = screen() ? screen()->findChild<W *>(QLatin1String(name)) : nullptr;
        // Names the widget that was not found, since the null returned here says nothing by
        // itself. EXPECT is used because ASSERT can't return a value.
        EXPECT_TRUE(widget) << "no " << name << " on the work-order list";
        return widget;
    }
    // std::nullopt removes the key, giving the state before any mode was chosen. The write is
    // awaited so that the next page can't read the old value.
    void storeViewMode(const std::optional<QString> &mode)
    {
        SharedPreferences &prefs = container.read(sharedPrefsProvider);
        ASSERT_TRUE(TestUtils::await(mode ? prefs.setString(EmWorkOrderMain::viewModeKey, *mode)
                                          : prefs.remove(EmWorkOrderMain::viewModeKey)));
    }
    // Opens a fresh list and waits for its first page.
    void openList()
    {
        // A list may already be on show, so waiting for just any screen would end at once with the
        // old one. The QPointer turns null when that screen is destroyed, so a new widget at the
        // same address isn't mistaken for it.
        const QPointer<EmWorkOrderMain> before = screen();
        showPage(AppPage::of<Pages::EmWorkOrderMain>());
        ASSERT_TRUE(
            waitUntil([&] { return screen() && screen() != before.data() && screen()->isVisible(); }));
        ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading(); }));
    }
    void setBodyWidth(int width)
    {
        // The width that matters is the frame's, not the window's, so the window is changed by the
        // difference. With a window of 1000 and a frame of 940, a target of 700 resizes the window
        // to 760. The layout may answer with a slightly different width, hence up to three rounds
        // with events processed in between.
        for (int i = 0; i < 3 && frame()->width() != width; ++i) {
            app->resize(app->width() + width - frame()->width(), app->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(frame()->width(), width);
    }
    void tapRow(QAbstractItemView *view, int row)
    {
        const QModelIndex index = view->model()->index(row, 0);
        // A row outside the viewport can't be clicked, so it is scrolled into view before its
        // rectangle is read. The click goes to the viewport, which is the widget that receives
        // mouse events in an item view.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    void typeSearch(const QString &text)
    {
        auto *field = in<QLineEdit>("workOrderSearch");
        field->setFocus();
        // The keys are added to what the field already holds, so a second search in the same test
        // has to clear it first.
        QTest::keyClicks(field, text);
    }
    QString lastArgument() const
    {
        const QList<Json> arguments = sim.argumentsOf(listProcedure);
        // Calling last() on an empty list is not allowed, and the placeholder makes a comparison
        // fail with a readable text.
        return arguments.isEmpty() ? QStringLiteral("<none>") : JsonUtil::dump(arguments.last());
    }
    int rowOfNumber(const QString &number)
    {
        // The index in the model's items serves as the row to tap. A number that isn't on the
        // loaded page gives -1.
        const auto &items = screen()->model()->items();
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].workOrderNumber == number)
                return int(i);
        return -1;
    }
    // "Label: value" of the panel's rows.
    QStringList panelRows()
    {
        QStringList rows;
        for (QLabel *value : frame()->detailPanel()->findChildren<QLabel *>(QStringLiteral("woPanelValue")))
            rows << value->accessibleName() + QStringLiteral(": ") + value->text();
        return rows;
    }
};

} // namespace

TEST_F(WorkOrderListScreen, RightsDecideThePageAndTheCreateButton)
{
    struct Case {
        const SampleProfiles::Profile *profile;
        bool view;
        bool create;
    } cases[] = {{&SampleProfiles::technician, true, true},
                 {&SampleProfiles::shiftLead, true, false},
                 {&SampleProfiles::guest, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.profile->employeeId);
        signIn(*c.profile);
        showPage(AppPage::of<Pages::EmWorkOrderMain>());
        ASSERT_TRUE(waitUntil([this] { return screen() && screen()->isVisible(); }));
        EXPECT_EQ(screen()->findChild<NoAccessView *>() != nullptr, !c.view);
        // The frame is null for a profile without the view right, so it has to be tested before
        // its visibility is asked for.
        EXPECT_EQ(frame() && frame()->isVisible(), c.view) << "without the view right no list is made";
        auto *create = screen()->findChild<QPushButton *>(QStringLiteral("addWorkOrderButton"));
        EXPECT_EQ(create && create->isVisibleTo(screen()) && c.view, c.create);
    }

    // "Create Work Order" opens the form with nothing fixed.
    signIn(SampleProfiles::technician);
    openList();
    QTest::mouseClick(in<QPushButton>("addWorkOrderButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shownPage() == QStringLiteral("EmWorkOrderCreate"); }));
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading...")));
    const AppPage form = container.read(pageListMainMenuProvider)
                             .state()
                             .value(container.read(selectedAppDrawerMenuProvider).state());
    const auto *fixed = form.as<Pages::EmWorkOrderCreate>();
    ASSERT_TRUE(fixed);
    // The page carries its place as three ids, and zero in each means that no equipment, location
    // or room was chosen beforehand.
    EXPECT_EQ(std::tuple(fixed->place.equipmentId, fixed->place.locationId, fixed->place.roomId),
              std::tuple(0, 0, 0));
}

TEST_F(WorkOrderListScreen, WidthAndStoredModeChooseTheLayout)
{
    // The widths sit on both sides of the two limits. Below 700 a stored table is shown as a list,
    // although the toggle still says table. From 700 a list stands beside a detail pane and is 320
    // wide, and from 900 it is 380 wide. An unknown mode such as "grid" and no stored mode both
    // give the list.
    struct Case {
        std::optional<QString> stored;
        int width;
        RegistryViewMode mode; // the toggle's
        RegistryViewMode shown;
        int masterWidth; // 0: no list beside a panel
    } cases[] = {
        {QStringLiteral("table"), 699, RegistryViewMode::table, RegistryViewMode::list, 0},
        {QStringLiteral("table"), 700, RegistryViewMode::table, RegistryViewMode::table, 0},
        {QStringLiteral("list"), 700, RegistryViewMode::list, RegistryViewMode::list, 320},
        {QStringLiteral("list"), 899, RegistryViewMode::list, RegistryViewMode::list, 320},
        {QStringLiteral("list"), 900, RegistryViewMode::list, RegistryViewMode::list, 380},
        {QStringLiteral("grid"), 1000, RegistryViewMode::list, RegistryViewMode::list, 380},
        {std::nullopt, 1000, RegistryViewMode::list, RegistryViewMode::list, 380},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<none>")).toStdString() + " " +
                     std::to_string(c.width));
        storeViewMode(c.stored);
        openList();
        setBodyWidth(c.width);
        EXPECT_EQ(frame()->viewMode(), c.mode);
        // The toggle follows the chosen mode and not the layout on show, so at 699 the table
        // button stays checked above a list.
        EXPECT_TRUE(
            in<QToolButton>(("view_" + registryViewModeName(c.mode)).toLatin1().constData())->isChecked());
        EXPECT_FALSE(screen()->findChild<QToolButton *>(QStringLiteral("view_grid")));
        EXPECT_EQ(frame()->shownMode(), c.shown);
        EXPECT_EQ(frame()->tableView()->isVisible(), c.shown == RegistryViewMode::table);
        // The empty pane belongs to the split view. It has to stay hidden beside a table and on a
        // narrow page.
        EXPECT_EQ(frame()->emptyDetailPane()->isVisible(), c.masterWidth > 0);
        if (c.masterWidth > 0) {
            EXPECT_EQ(frame()->listView()->width(), c.masterWidth);
        }
    }
    // Widening the window shows the chosen table again.
    storeViewMode(QStringLiteral("table"));
    openList();
    // Going narrow first proves that the forced list does not overwrite the chosen mode; otherwise
    // the table would not return at 1000.
    setBodyWidth(699);
    setBodyWidth(1000);
    EXPECT_TRUE(frame()->tableView()->isVisible());
}

TEST_F(WorkOrderListScreen, TheChosenModeSurvivesANewPage)
{
    signIn();
    // With no mode stored, the table seen later can only come from the click on the toggle.
    storeViewMode(std::nullopt);
    openList();
    setBodyWidth(1000);
    QTest::mouseClick(in<QToolButton>("view_table"), Qt::LeftButton);
    EXPECT_EQ(container.read(sharedPrefsProvider).getString(EmWorkOrderMain::viewModeKey),
              QStringLiteral("table"));
    // A new page has to start from the preference, as nothing of the old screen is reused.
    openList();
    EXPECT_EQ(frame()->shownMode(), RegistryViewMode::table);
}

TEST_F(WorkOrderListScreen, SearchAndClearSendTheirTextAndTheTablePagesOnScrolling)
{
    signIn();
    storeViewMode(QStringLiteral("table"));
    openList();
    setBodyWidth(1000);
    // Opening the list has already sent calls, so the ones caused by typing are counted from here.
    const int loads = int(sim.argumentsOf(listProcedure).size());
    typeSearch(QStringLiteral("wo"));
    // Every letter sends its own search: typing "wo" gives one call for "w" and one for "wo".
    ASSERT_TRUE(waitUntil([&] { return sim.argumentsOf(listProcedure).size() == loads + 2; }));
    QStringList sent;
    for (const Json &argument : sim.argumentsOf(listProcedure).mid(loads))
        sent << JsonUtil::dump(argument);
    // The two calls may reach sim in either order, so they are sorted before the comparison.
    sent.sort();
    EXPECT_EQ(sent, (QStringList{firstPage("w"), firstPage("wo")}));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading(); }));

    in<QAction>("clearSearch")->trigger();
    ASSERT_TRUE(waitUntil([&] { return lastArgument() == firstPage(""); }));
    // The unfiltered first page has to be complete before scrolling, or the item count would still
    // be that of the search.
    ASSERT_TRUE(
        waitUntil([this] { return !frame()->isLoading() && screen()->model()->items().size() == 20; }));

    // The table asks for the next page as the list would.
    ASSERT_TRUE(TestUtils::scrollToEnd(frame()->tableView()));
    // Page two is appended to page one: 20 rows plus the remaining 6 make 26.
    ASSERT_TRUE(waitUntil([this] { return screen()->model()->items().size() == 26; }));
    EXPECT_EQ(lastArgument(), QStringLiteral(R"({"SearchKey":"","paging_page":2,"paging_limit":20})"));
}

TEST_F(WorkOrderListScreen, TheBadgeShowsTheStatusAsStoredInItsThemeColour)
{
    const AppColorScheme &colors = currentTheme().colors;
    // The colour is chosen without regard to letter case, so "OPEN" and "open" share the error
    // colour, while the badge text keeps the stored spelling.
    struct Case {
        const char *number;
        const char *status;
        QColor colour;
    } cases[] = {{"WO-2026-0013", "OPEN", colors.error},
                 {"WO-2026-0014", "open", colors.error},
                 {"WO-2026-0018", "On Hold", colors.outline}};
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setBodyWidth(1000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // Without clearing, the next number would be typed behind the previous one and find
        // nothing.
        in<QAction>("clearSearch")->trigger();
        typeSearch(QString::fromLatin1(c.number));
        ASSERT_TRUE(
            waitUntil([this] { return !frame()->isLoading() && screen()->model()->items().size() == 1; }));
        // The panel of the previous case may still be open, so the test waits for a different one;
        // otherwise it could read the badge of the order before. In the first round this is null
        // and any panel will do.
        const QPointer<QWidget> before = frame()->detailPanel();
        tapRow(frame()->listView(), 0);
        ASSERT_TRUE(
            waitUntil([&] { return frame()->detailPanel() && frame()->detailPanel() != before.data(); }));
        auto *badge = frame()->detailPanel()->findChild<QLabel *>(QStringLiteral("woStatusBadge"));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->text(), QLatin1String(c.status));
        EXPECT_TRUE(badge->styleSheet().contains(QStringLiteral("color: ") + AppThemeBuilder::css(c.colour)))
            << badge->styleSheet().toStdString();
    }
}

TEST_F(WorkOrderListScreen, TheSplitViewPanelShowsTheListedRecordUntilClose)
{
    signIn();
    storeViewMode(QStringLiteral("list"));
    openList();
    setBodyWidth(1000);
    // WO-2026-0017: no issue, no sections.
    tapRow(frame()->listView(), rowOfNumber(QStringLiteral("WO-2026-0017")));
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<WorkOrderDetailPanel *>(frame()->detailPanel()); }));
    // The rows are compared in order as well as in content. An order without an assignee shows an
    // empty value, whereas one without an issue shows a dash.
    EXPECT_EQ(panelRows(),
              (QStringList{"Priority: Medium", "Request Type: Corrective", "Location: Cold Storage",
                           "Room: Chiller A", "Assigned To: ", "Requested By: Tomas Lindqvist",
                           "Scheduled Start: 2026-02-07", "Issue: —"}));
    EXPECT_FALSE(frame()->detailPanel()->findChild<QLabel *>(QStringLiteral("woPanelProcedure")));
    // No call for the single record was made, so the panel was filled from the row the list
    // already had.
    EXPECT_EQ(sim.argumentsOf(QStringLiteral("dbo.sp_mb_em_work_order_select")).size(), 0);

    // A search that finds nothing keeps the panel.
    QWidget *panel = frame()->detailPanel();
    typeSearch(QStringLiteral("nothing like it"));
    ASSERT_TRUE(waitUntil([this] { return !frame()->isLoading() && screen()->model()->items().isEmpty(); }));
    EXPECT_TRUE(frame()->emptyView()->isVisible());
    EXPECT_EQ(in<QLabel>("registryEmptyText")->text(), QStringLiteral("No work orders found"));
    // The same widget, not an equal one: a search must neither close nor rebuild the open panel.
    EXPECT_EQ(frame()->detailPanel(), panel);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    // After closing, detailPanel() goes back to null and the hint to select a work order takes its
    // place.
    ASSERT_TRUE(waitUntil([this] { return frame()->detailPanel() == nullptr; }));
    EXPECT_EQ(in<QLabel>("registryEmptyDetailText")->text(),
              QStringLiteral("Select a work order to view details"));

    // WO-2026-0026: neither location nor room. WO-2026-0013: sections under their heading.
    struct Case {
        // An order without a place loses its Location and Room rows altogether, unlike the
        // assignee above, whose row stays with an empty value. The procedure heading depends on
        // the order having sections.
        const char *number;
        bool place;
        bool procedure;
    } cases[] = {{"WO-2026-0026", false, false}, {"WO-2026-0013", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        in<QAction>("clearSearch")->trigger();
        typeSearch(QString::fromLatin1(c.number));
        ASSERT_TRUE(
            waitUntil([this] { return !frame()->isLoading() && screen()->model()->items().size() == 1; }));
        const QPointer<QWidget> before = frame()->detailPanel();
        tapRow(frame()->listView(), 0);
        ASSERT_TRUE(
            waitUntil([&] { return frame()->detailPanel() && frame()->detailPanel() != before.data(); }));
        const QString rows = panelRows().join(QLatin1Char('|'));
        EXPECT_EQ(rows.contains(QStringLiteral("Location: ")), c.place) << rows.toStdString();
        EXPECT_EQ(rows.contains(QStringLiteral("Room: ")), c.place) << rows.toStdString();
        EXPECT_EQ(frame()->detailPanel()->findChild<QLabel *>(QStringLiteral("woPanelProcedure")) != nullptr,
                  c.procedure);
    }
}

TEST_F(WorkOrderListScreen, ANarrowTapOpensTheDetailsWithAFreshListToReturnTo)
{
    signIn();
    SelectedEquipmentMaintenancePage &tab = container.read(selectedEquipmentMaintenancePage);
    // Any value other than 1 would do here. It makes the 1 expected at the end the work of the tap
    // and not a leftover.
    tab.setState(2);
    storeViewMode(QStringLiteral("list"));
    openList();
    // 600 is below the 700 limit, so there is no panel beside the list and a tap has to open the
    // details as a page.
    setBodyWidth(600);
    // Copied before the tap, because the list screen is replaced by the details and can't be asked
    // afterwards.
    const EMWorkOrderModel listed = screen()->model()->items().at(2);
    tapRow(frame()->listView(), 2);
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmWorkOrderView>() != nullptr; }));
    const AppPage page = container.read(pageListMainMenuProvider)
                             .state()
                             .value(container.read(selectedAppDrawerMenuProvider).state());
    ASSERT_TRUE(page.is<Pages::EmWorkOrderView>());
    EXPECT_EQ(page.as<Pages::EmWorkOrderView>()->workOrder, listed);
    EXPECT_TRUE(page.as<Pages::EmWorkOrderView>()->returnPage->is<Pages::EmWorkOrderMain>());
    EXPECT_EQ(tab.state(), 1) << "the details' bottom bar marks the work orders";
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading...")));
}

TEST_F(WorkOrderListScreen, AFailedFirstPageShowsTheEmptyViewItsErrorAndRetry)
{
    signIn();
    sim.setFault(listProcedure, GatewaySim::Fault::malformed());
    openList();
    // openList waits for loading to end and not for rows to arrive, so it also passes for a failed
    // page. The error is then read from the provider's state.
    const std::optional<QString> error = container.read(workOrderMainListProvider).state().error;
    ASSERT_TRUE(error.has_value());
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    // The bar must show the error held in the state, and show it once.
    EXPECT_EQ(bars, QStringList{*error});
    EXPECT_EQ(in<QLabel>("registryEmptyText")->text(), QStringLiteral("No work orders found"));

    // The fault stays active until it is cleared, so without this the retry would fail in the same
    // way.
    sim.clearFault(listProcedure);
    auto *retry = in<QPushButton>("registryRetry");
    ASSERT_TRUE(retry->isVisible());
    QTest::mouseClick(retry, Qt::LeftButton);
    // A retry that works loads a full first page of 20 and must also take the empty view away.
    ASSERT_TRUE(
        waitUntil([this] { return !frame()->isLoading() && screen()->model()->items().size() == 20; }));
    EXPECT_FALSE(frame()->emptyView()->isVisible());
}
