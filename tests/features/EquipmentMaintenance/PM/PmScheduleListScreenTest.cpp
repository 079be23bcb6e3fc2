// The schedule list as a user meets it: rights, the wide and narrow layouts, what the search, the filter
// sheet and the chips send and show, empty and failed pages, paging, and the way to a schedule's page and
// back.

#include "../LocationsRooms/PlaceScreenFixture.h"
#include "core/connectivity/GatewayNetwork.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleManage.h"
#include "features/EquipmentMaintenance/State/PmScheduleListModel.h"
#include "features/EquipmentMaintenance/State/PmScheduleMainList.h"
#include "widgets/ActiveFilterChipsBar.h"
#include "widgets/FilterSheet.h"
#include "widgets/NoAccessView.h"

#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QNetworkReply>
#include <QScrollBar>
#include <QTableView>

using TestUtils::waitUntil;

namespace {

// The tests count calls, read the last request and set faults by this one name, so all three
// follow the same gateway call.
const QString scheduleListCall = QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select");

// The list request of page `page` with these texts.
QString listRequest(const QString &search, const QString &priority, const QString &recurrence,
                    const QString &sortBy, const QString &sortDir, int page = 1)
{
    // The five texts go in with a single arg() call, so a marker such as %2 inside the search text
    // is not filled with the priority. The page then takes the marker left over, %6. Nothing is
    // escaped, so a quote in a text would give broken JSON. The tests compare the whole string, so
    // the order of the keys counts, and the page size is fixed at 20.
    return QStringLiteral(
               R"({"SearchKey":"%1","Priority":"%2","RecurrenceType":"%3","SortBy":"%4","SortDir":"%5",)"
               R"("paging_page":%6,"paging_limit":20})")
        .arg(search, priority, recurrence, sortBy, sortDir)
        .arg(page);
}

class PmScheduleListScreen : public PlaceScreenFixture {
protected:
    // Looked up afresh on each call, because moving between pages replaces the body. After such a
    // move the tests first wait until screen() is not null; frame() follows the pointer without a
    // check.
    EmPMScheduleManage *screen() { return bodyAs<EmPMScheduleManage>(); }
    RegistryListFrame *frame() { return screen()->frame(); }
    void openList(std::optional<qint64> selected = std::nullopt)
    {
        // An ASSERT needs a void function and ends just this helper, not the test that called it.
        // Once this succeeds the first page is listed, so callers read ids() straight away.
        ASSERT_TRUE(
            openScreen<EmPMScheduleManage>(AppPage::of<Pages::EmPMScheduleManage>({.selectedId = selected})));
    }
    // Keeps the model's row order, so comparing with a plain list checks the sorting as well as
    // the content.
    QList<qint64> ids()
    {
        QList<qint64> out;
        for (const EmPMScheduleModel &schedule : screen()->model()->items())
            out << schedule.id;
        return out;
    }
    // Says no more than that no load is running, which also holds after a failed one. Tests that
    // need a certain outcome therefore wait for the expected ids, the empty view or a message bar
    // along with it.
    bool loaded() { return !frame()->isLoading(); }
    void typeSearch(const QString &text)
    {
        // The keys go in after the text already there: typing "G" and later "r" searches for "Gr".
        auto *field = find<QLineEdit>("filterSearchField");
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    QStringList chipLabels()
    {
        QStringList labels;
        // The labels come in the order of the bar's chip widgets, which the tests rely on when
        // they pick a chip by its index.
        for (auto *chip :
             find<ActiveFilterChipsBar>("activeFilterChipsBar")->findChildren<ActiveFilterChip *>())
            labels << chip->findChild<QLabel *>()->text();
        return labels;
    }
    // The "Filters" badge; "" when it does not show.
    QString badge()
    {
        // isVisibleTo(body()) asks whether the label is hidden within the page, whatever the state
        // of the window around it.
        auto *label = find<QLabel>("filterCountBadge");
        return label->isVisibleTo(body()) ? label->text() : QString();
    }
    // Changes the stand-in's rights of the technician on schedules (before signing in).
    void setTechnicianRight(const char *right, int value)
    {
        // Rows are taken by reference, so the change lands in the sim's own table. If no row has
        // this profile and menu, nothing changes and nothing is reported.
        for (Json &row : sim.data().table(QStringLiteral("profile_menu_access")))
            if (row["ProfileCode"] == "MAINT_TECH" && row["MenuCode"] == "EQM_PM_SCHEDULE_MANAGE")
                row[right] = value;
    }
    // Schedule 90: the first sample with `changes`.
    void addSchedule(const Json &changes)
    {
        Json &table = sim.data().table(QStringLiteral("em_pm_schedules"));
        // A copy, so the first sample keeps its own values. The id is set before the changes are
        // applied, which means an "id" among them would win over 90.
        Json schedule = table.front();
        schedule["id"] = 90;
        for (const auto &[key, value] : changes.items())
            schedule[key] = value;
        table.push_back(schedule);
    }

    // --- the filter sheet ---
    FilterSheet *sheet()
    {
        // Searches the whole app and not just the page body, and passes over sheets that exist but
        // are hidden. With none open it gives nullptr, which openSheet() polls on; inSheet() must
        // not be called then.
        for (FilterSheet *open : app->findChildren<FilterSheet *>())
            if (open->isVisible())
                return open;
        return nullptr;
    }
    void openSheet()
    {
        press("openFiltersButton");
        ASSERT_TRUE(waitUntil([this] { return sheet() != nullptr; }));
    }
    // Found afresh: each choice redraws the sections.
    QAbstractButton *inSheet(const char *name)
    {
        return sheet()->findChild<QAbstractButton *>(QLatin1String(name));
    }
    void tapInSheet(const char *name)
    {
        QAbstractButton *button = inSheet(name);
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets the sections finish redrawing, so that the next inSheet() finds the new buttons and
        // not the ones being replaced.
        QCoreApplication::processEvents();
    }
    void closeSheet(bool apply)
    {
        // Escape is the way out that leaves the list's filters as they were.
        if (apply)
            tapInSheet("filterApplyButton");
        else
            QTest::keyClick(sheet(), Qt::Key_Escape);
        // Waits until no sheet object is left, not merely until it is hidden, so a later
        // openSheet() cannot take the old one for the new. Only then does it wait for the load
        // that "Apply" may have started.
        ASSERT_TRUE(waitUntil([this] { return app->findChildren<FilterSheet *>().isEmpty(); }));
        ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    }
    void choose(std::initializer_list<const char *> chips)
    {
        // All taps share one visit to the sheet and one "Apply", so a combination of filters
        // reaches the gateway as a single change.
        openSheet();
        for (const char *chip : chips)
            tapInSheet(chip);
        closeSheet(true);
    }
};

} // namespace

// Runs the same page under three sets of rights. The order of the cases matters: the last one
// leaves the technician on the list with the create right, and the part after the loop presses the
// button that right brings.
TEST_F(PmScheduleListScreen, RightsDecideThePageAndTheNewScheduleButton)
{
    struct Case {
        const char *name;
        const SampleProfiles::Profile *profile;
        int create;
        bool list;
        bool add;
    } cases[] = {{"no view right", &SampleProfiles::shiftLead, 1, false, false},
                 {"view without create", &SampleProfiles::technician, 0, true, false},
                 {"view and create", &SampleProfiles::technician, 1, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before signIn(), so that the session starts with the changed right.
        setTechnicianRight("hasCreate", c.create);
        signIn(*c.profile);
        // Counted after signing in and before the page opens, so a difference can come only from
        // the page itself.
        const int calls = callsOf(scheduleListCall);
        showPage(AppPage::of<Pages::EmPMScheduleManage>());
        ASSERT_TRUE(waitUntil([this] { return screen() && body()->isVisible(); }));
        auto *noAccess = body()->findChild<NoAccessView *>();
        EXPECT_EQ(noAccess != nullptr, !c.list);
        if (noAccess) {
            EXPECT_EQ(noAccess->message(), "You don't have permission to view this page.");
        }
        EXPECT_EQ(shows("filterToolbar"), c.list);
        EXPECT_EQ(shows("addScheduleButton"), c.add);
        if (!c.list) {
            EXPECT_EQ(callsOf(scheduleListCall), calls) << "nothing is asked without the right";
        }
    }

    ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    press("addScheduleButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmPMScheduleAdd>(); }));
    const auto *add = shownPage().as<Pages::EmPMScheduleAdd>();
    // Started from the list's button, the new schedule has no equipment preset (id 0), and the
    // page to return to carries no selected id.
    EXPECT_EQ(add->place.equipmentId, 0);
    ASSERT_TRUE(add->returnPage && add->returnPage->is<Pages::EmPMScheduleManage>());
    EXPECT_FALSE(add->returnPage->as<Pages::EmPMScheduleManage>()->selectedId);
}

// Checks both sides of the breakpoint: at 1280 a tap fills the panel beside the list, while at
// 1279, one pixel less, the same kind of tap leaves for the schedule's page.
TEST_F(PmScheduleListScreen, From1280TheSplitViewBelowItThePlainListWhoseTileOpensTheSchedule)
{
    signIn();
    openList();
    setWidth(frame(), 1280);
    EXPECT_TRUE(shows("emPMScheduleManageToggle"));
    ASSERT_TRUE(frame()->isMasterDetail());
    // Kept as a copy, because the ids are still compared after the second tap has replaced the
    // list page.
    const QList<qint64> listed = ids();
    tapRow(frame()->listView(), 2);
    ASSERT_TRUE(waitUntil([this] { return shows("pmScheduleDetailPanel"); }));
    EXPECT_EQ(screen()->selected()->id, listed.at(2));
    EXPECT_TRUE(shownPage().is<Pages::EmPMScheduleManage>()) << "a split-view tap stays on the list";

    setWidth(frame(), 1279);
    EXPECT_FALSE(shows("emPMScheduleManageToggle"));
    EXPECT_FALSE(frame()->isMasterDetail());
    EXPECT_TRUE(frame()->listView()->isVisible());
    tapRow(frame()->listView(), 1);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmPMScheduleView>(); }));
    const auto *view = shownPage().as<Pages::EmPMScheduleView>();
    EXPECT_EQ(view->schedule.id, listed.at(1));
    ASSERT_TRUE(view->returnPage && view->returnPage->is<Pages::EmPMScheduleManage>());
    // The return page carries the tapped id, which is what lets the list select that schedule
    // again on the way back.
    EXPECT_EQ(view->returnPage->as<Pages::EmPMScheduleManage>()->selectedId, listed.at(1));
}

TEST_F(PmScheduleListScreen, SortingSendsItsFieldAndShowsOneChipUntilTheDefaultComesBack)
{
    signIn();
    openList();
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("", "", "", "created_date", "desc"))
        << "the first page comes in the list's own order";

    // Chip 2 sends priority, descending. This differs from the default order, so it counts as one
    // active filter with its own chip and badge.
    choose({"pmSortChip2"});
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("", "", "", "priority", "desc"));
    EXPECT_EQ(chipLabels(), QStringList{"Sort: Priority (High→Low)"});
    EXPECT_EQ(badge(), "1");
    EXPECT_TRUE(shows("clearAllFiltersButton"));
    // Shows that priority is ordered by rank and not by its letters: in descending text order
    // "High" would stand before "Critical".
    EXPECT_EQ(screen()->model()->items().first().priority, "Critical");

    // Chip 5 is the default order, created_date descending. Choosing it sends the same request as
    // a fresh list, so the chip, the badge and the clear button all go.
    choose({"pmSortChip5"});
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("", "", "", "created_date", "desc"));
    EXPECT_EQ(chipLabels(), QStringList());
    EXPECT_EQ(badge(), "");
    EXPECT_FALSE(shows("clearAllFiltersButton"));
}

TEST_F(PmScheduleListScreen, FiltersCountAndClearWithoutTheSearch)
{
    signIn();
    openList();
    // The search stays in place for the whole test, and each later request must still carry "e".
    typeSearch(QStringLiteral("e"));
    ASSERT_TRUE(waitUntil([this] { return loaded(); }));
    EXPECT_EQ(chipLabels(), QStringList());
    EXPECT_EQ(badge(), "") << "the search is never counted";
    EXPECT_FALSE(shows("clearAllFiltersButton"));

    // A chosen chip stays chosen when tapped again.
    openSheet();
    tapInSheet("pmPriorityChipHigh");
    tapInSheet("pmPriorityChipHigh");
    EXPECT_TRUE(inSheet("pmPriorityChipHigh")->isChecked());
    tapInSheet("pmRecurrenceChipWeekly");
    closeSheet(true);
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("e", "High", "Weekly", "created_date", "desc"));
    EXPECT_EQ(chipLabels(), (QStringList{"Priority: High", "Recurrence: Weekly"}));
    EXPECT_EQ(badge(), "2");
    EXPECT_EQ(ids(), (QList<qint64>{23, 15, 1, 7})) << "the newest first";

    // "Clear All" without "Apply" changes nothing.
    const int calls = callsOf(scheduleListCall);
    openSheet();
    tapInSheet("filterClearAllButton");
    // The sheet works on a draft: its own chips are back on "All" here, while the list behind it
    // still has High and Weekly.
    EXPECT_TRUE(inSheet("pmPriorityChipAll")->isChecked());
    closeSheet(false);
    // The unchanged count shows that closing with Escape sends no request.
    EXPECT_EQ(callsOf(scheduleListCall), calls);
    EXPECT_EQ(chipLabels(), (QStringList{"Priority: High", "Recurrence: Weekly"}));

    // A chip's own close button drops that filter only.
    QTest::mouseClick(find<ActiveFilterChipsBar>("activeFilterChipsBar")
                          ->findChildren<ActiveFilterChip *>()
                          .at(1)
                          ->findChild<QAbstractButton *>("removeFilterButton"),
                      Qt::LeftButton);
    // Index 1 is the Recurrence chip, as Priority stands first. Waiting for exactly calls + 1
    // shows that the request went out, and loaded() that its answer is in.
    ASSERT_TRUE(waitUntil([&] { return callsOf(scheduleListCall) == calls + 1 && loaded(); }));
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("e", "High", "", "created_date", "desc"));
    EXPECT_EQ(chipLabels(), QStringList{"Priority: High"});

    press("clearAllFiltersButton");
    // One more request than after the single chip, hence calls + 2: both remaining steps of
    // clearing go out as one load each.
    ASSERT_TRUE(waitUntil([&] { return callsOf(scheduleListCall) == calls + 2 && loaded(); }));
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("e", "", "", "created_date", "desc"));
    EXPECT_EQ(chipLabels(), QStringList());
    EXPECT_EQ(badge(), "");
    EXPECT_EQ(find<QLineEdit>("filterSearchField")->text(), "e");
}

TEST_F(PmScheduleListScreen, EmptyValuesShowTheirStandIns)
{
    // With the title empty, the word "zqx" in the summary is what the search finds this row by.
    // The row has to be in the sim before the list asks for it.
    addSchedule(Json{{"title", ""},
                     {"start_date", "2026-01-05T07:00:00.000"},
                     {"summary", "zqx"},
                     {"equipment_name", ""},
                     {"priority", ""},
                     {"estimated_duration_minutes", 0}});
    signIn();
    openList();
    typeSearch(QStringLiteral("zqx"));
    // loaded() alone could still be true for the rows from before the search, so the wait also
    // asks for the one expected id.
    ASSERT_TRUE(waitUntil([this] { return loaded() && ids() == QList<qint64>{90}; }));
    const QAbstractItemModel *model = screen()->model();
    const QModelIndex row = model->index(0, 0);
    EXPECT_EQ(row.data(PmScheduleListModel::TitleRole), "(Untitled)");
    EXPECT_EQ(row.data(PmScheduleListModel::EquipmentRole), "—");
    // A missing priority reads as "Medium" and not as a dash.
    EXPECT_EQ(row.data(PmScheduleListModel::PriorityRole), "Medium");
    // The chips of a tile are recurrence, start and duration; a duration of 0 minutes leaves its
    // chip out, so 3 becomes 2.
    EXPECT_EQ(row.data(PmScheduleListModel::ChipsRole).toStringList().size(), 2) << "no duration chip";
    QStringList cells;
    // The table's cells must show the same texts as the tile roles. Column 3 is not compared, and
    // the start 2026-01-05T07:00 shows as a date without its time.
    for (int column : {0, 1, 2, 4, 5})
        cells << model->index(0, column).data().toString();
    EXPECT_EQ(cells, (QStringList{"(Untitled)", "—", "Medium", "Jan 5, 2026", "—"}));
}

TEST_F(PmScheduleListScreen, AnEmptyListSaysSoAndEveryFailedLoadShowsItsErrorWithARetry)
{
    signIn();
    app->messageBars()->setDurationOverride(1);
    // Holds the first answer back long enough for the loading state to be seen.
    sim.setFault(scheduleListCall, GatewaySim::Fault::delay(300));
    // Uses showPage() because openList() would return only after the rows are in, too late to see
    // the skeleton.
    showPage(AppPage::of<Pages::EmPMScheduleManage>());
    ASSERT_TRUE(waitUntil([this] { return screen() && frame()->isLoading() && body()->isVisible(); }));
    EXPECT_EQ(frame()->listView()->model()->rowCount(), 6) << "six skeleton rows while the first page loads";
    ASSERT_TRUE(waitListed<EmPMScheduleManage>());
    sim.clearFault(scheduleListCall);

    typeSearch(QStringLiteral("no such schedule"));
    ASSERT_TRUE(waitUntil([this] { return loaded() && frame()->emptyView()->isVisible(); }));
    EXPECT_EQ(find<QLabel>("registryEmptyText")->text(), "No preventive maintenance schedules found");
    // An empty result is no failure, so there is nothing to retry.
    EXPECT_FALSE(shows("registryRetry"));

    const std::vector<NamedFault> failures = everyCallFailure(QStringLiteral("Not allowed"));
    for (const auto &f : failures) {
        SCOPED_TRACE(f.what);
        sim.setFault(scheduleListCall, f.fault);
        // Emptied before the load starts, so a bar found afterwards belongs to this failure and
        // not to the one before.
        bars.clear();
        // On the first pass the list is merely empty and has no retry button, so clearing the
        // search starts the load. Later passes find the button left by the previous failure. This
        // is also why the request after the loop has an empty search.
        press(shows("registryRetry") ? "registryRetry" : "filterSearchClear");
        ASSERT_TRUE(waitUntil([this] { return loaded() && !bars.isEmpty(); }));
        // The reason is read from the list's state, so the check holds for each kind of failure:
        // the page must show its fixed prefix followed by exactly this text.
        const QString error = container.read(pmScheduleMainListProvider).state().error.value_or(QString());
        ASSERT_FALSE(error.isEmpty());
        EXPECT_TRUE(frame()->emptyView()->isVisible());
        EXPECT_EQ(find<QLabel>("registryEmptyText")->text(), "Failed to load PM schedules: " + error);
        ASSERT_TRUE(shows("registryRetry"));
    }

    sim.clearFault(scheduleListCall);
    press("registryRetry");
    // Twenty rows are one full page, the paging_limit of the request.
    ASSERT_TRUE(waitUntil([this] { return loaded() && ids().size() == 20; }));
    EXPECT_EQ(lastArgument(scheduleListCall), listRequest("", "", "", "created_date", "desc"));
    EXPECT_FALSE(frame()->emptyView()->isVisible());
    // After a failure and a recovery, an empty result must show the plain text again and not the
    // earlier error.
    typeSearch(QStringLiteral("no such schedule"));
    ASSERT_TRUE(waitUntil([this] { return loaded() && frame()->emptyView()->isVisible(); }));
    EXPECT_EQ(find<QLabel>("registryEmptyText")->text(), "No preventive maintenance schedules found");
}

// A proxy's error page, a server's exception or a megabyte of markup is no message for a user: the list says
// in one sentence that the server answered with an error, and which.
TEST_F(PmScheduleListScreen, AnHttpErrorBodyIsShownAsOnePlainSentence)
{
    signIn();
    app->messageBars()->setDurationOverride(1);
    // Three bodies of different kinds must all come down to the status alone: 504 gives "The
    // server answered with an error (HTTP 504)." The last one holds 1 << 20, or 1,048,576,
    // letters.
    const struct {
        const char *what;
        int status;
        QByteArray body;
    } cases[] = {
        {"a proxy's page", 504, "<html><body><h1>504 Gateway Time-out</h1>The server didn't respond.</body></html>"},
        {"an exception", 500,
         R"json({"Message":"An error has occurred.","ExceptionMessage":"Timeout expired.","StackTrace":"   at Db.Run()"})json"},
        {"a megabyte of HTML", 502, "<html><body><p>" + QByteArray(1 << 20, 'x') + "</p></body></html>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the page opens, so even the first load of the first case fails.
        sim.setFault(scheduleListCall, GatewaySim::Fault::status(c.status, c.body));
        bars.clear();
        // The first case has no list page yet and opens it. The later ones use the retry button,
        // whose presence the end of the loop asserts.
        if (screen())
            press("registryRetry");
        else
            openList();
        ASSERT_TRUE(waitUntil([this] { return loaded() && !bars.isEmpty(); }));
        const QString sentence = QStringLiteral("The server answered with an error (HTTP %1).").arg(c.status);
        EXPECT_EQ(find<QLabel>("registryEmptyText")->text(), "Failed to load PM schedules: " + sentence);
        EXPECT_EQ(bars.size(), 1);
        // value(0) gives an empty text instead of stopping when there is no bar, and left(200)
        // keeps a failed check from printing a megabyte.
        EXPECT_TRUE(bars.value(0).contains(sentence)) << bars.value(0).left(200).toStdString();
        ASSERT_TRUE(shows("registryRetry"));
    }
}

TEST_F(PmScheduleListScreen, AnOlderSearchAnsweredLastNeverReplacesTheNewerRows)
{
    signIn();
    openList();
    int answered = 0;
    // Connected after openList(), so the answer to the first page is not counted and the two
    // searches alone bring the count to 2.
    QObject::connect(&container.read(gatewayNetworkProvider), &GatewayNetwork::finished,
                     frame(), [&answered] { ++answered; });
    sim.setFault(scheduleListCall, GatewaySim::Fault::delay(250));
    typeSearch(QStringLiteral("G"));
    // Call 1 was openList(), call 2 is the search for "G". The fault may be cleared only once that
    // request is out, so that it keeps the delay and the next one does not.
    ASSERT_TRUE(waitUntil([this] { return callsOf(scheduleListCall) == 2; }));
    sim.clearFault(scheduleListCall);
    // Makes the search "Gr", which is answered at once while "G" is still held back.
    typeSearch(QStringLiteral("r"));
    ASSERT_TRUE(waitUntil([&] { return answered == 2; })) << "both searches answered, the older last";
    // Gives the late answer a chance to reach the list before the rows are checked; without this a
    // wrong replacement could go unseen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(loaded());
    // These are the rows of "Gr", in the list's order.
    EXPECT_EQ(ids(), (QList<qint64>{16, 24, 1, 4, 8, 25}));
}

TEST_F(PmScheduleListScreen, TableAndBackToListLeaveNoSelection)
{
    signIn();
    openList();
    setWidth(frame(), 1400);
    tapRow(frame()->listView(), 0);
    ASSERT_TRUE(waitUntil([this] { return shows("pmScheduleDetailPanel"); }));
    // Switching views drops the selection, so coming back to the list shows the empty panel and
    // not the schedule tapped before.
    press("emPMScheduleManageTable");
    EXPECT_TRUE(frame()->tableView()->isVisible());
    EXPECT_FALSE(screen()->selected());
    press("emPMScheduleManageList");
    EXPECT_TRUE(frame()->listView()->isVisible());
    EXPECT_TRUE(shows("registryEmptyDetail"));
    EXPECT_FALSE(shows("pmScheduleDetailPanel"));

    // The table opens the schedule's page.
    press("emPMScheduleManageTable");
    const qint64 fourth = ids().at(3);
    // At 1400 px a tap in the list would fill the panel, but the table has no panel beside it, so
    // a tap leaves for the page. The fourth id is read beforehand, while the list page still
    // exists.
    tapRow(frame()->tableView(), 3, 1);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmPMScheduleView>(); }));
    EXPECT_EQ(shownPage().as<Pages::EmPMScheduleView>()->schedule.id, fourth);
}

TEST_F(PmScheduleListScreen, OpenFullPageAndBackSelectsTheScheduleOnceLoaded)
{
    signIn();
    openList();
    setWidth(frame(), 1280);
    // Copied now, because it is needed again after the page has been left and reopened.
    const QList<qint64> firstPage = ids();
    const qint64 fifth = firstPage.at(4);
    tapRow(frame()->listView(), 4);
    ASSERT_TRUE(waitUntil([this] { return shows("openFullPageButton"); }));
    press("openFullPageButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmPMScheduleView>(); }));
    EXPECT_EQ(shownPage().as<Pages::EmPMScheduleView>()->schedule.id, fifth);

    ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    press("pmScheduleBack");
    ASSERT_TRUE(waitUntil([this] { return screen() && body()->isVisible(); }));
    ASSERT_TRUE(waitListed<EmPMScheduleManage>());
    ASSERT_TRUE(waitUntil([this] { return shows("pmScheduleDetailPanel"); }));
    // The selection was not kept by the old screen: it comes from the id in the return page and is
    // applied once the rows are there.
    EXPECT_EQ(screen()->selected()->id, fifth);

    // One not on the loaded pages leaves the empty panel.
    qint64 notLoaded = 0;
    // The first page holds 20 of the sim's 25 schedules, so some are left over; the loop ends with
    // the last of them.
    for (const Json &row : sim.data().table(QStringLiteral("em_pm_schedules")))
        if (!firstPage.contains(row["id"].get<qint64>()))
            notLoaded = row["id"].get<qint64>();
    ASSERT_GT(notLoaded, 0);
    // Opens the list anew with an id that none of its loaded rows has.
    openList(notLoaded);
    EXPECT_TRUE(shows("registryEmptyDetail"));
    EXPECT_FALSE(shows("pmScheduleDetailPanel"));
}

// Every page comes in one order, so scrolling to the end lists each schedule once, and a schedule just
// saved is among them.
TEST_F(PmScheduleListScreen, TwentyFiveSchedulesPageInOnScrollingInListAndTable)
{
    // Reads the sim's table on each call, so after the save it gives 26 ids without any change
    // here.
    const auto everySchedule = [this] {
        QList<qint64> all;
        for (const Json &row : sim.data().table(QStringLiteral("em_pm_schedules")))
            all << row["id"].get<qint64>();
        std::sort(all.begin(), all.end());
        return all;
    };
    // Comparing sorted ids finds both repeats and gaps: 25 rows with one schedule twice and
    // another missing have the right count but not the same ids.
    const auto listedOnce = [this] {
        QList<qint64> listed = ids();
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    ASSERT_EQ(everySchedule().size(), 25);
    setTechnicianRight("hasCreate", 1);
    signIn();
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "table" : "list");
        // Opened again for the table, so that both views start from the first 20 rows and have to
        // fetch the second page themselves.
        openList();
        setWidth(frame(), 1280);
        if (table)
            press("emPMScheduleManageTable");
        // The casts give both branches the common base type, which the conditional expression
        // needs.
        QAbstractItemView *view = table ? static_cast<QAbstractItemView *>(frame()->tableView())
                                        : static_cast<QAbstractItemView *>(frame()->listView());
        ASSERT_EQ(ids().size(), 20);
        const int calls = callsOf(scheduleListCall);
        ASSERT_TRUE(TestUtils::scrollToEnd(view));
        ASSERT_TRUE(waitUntil([this] { return ids().size() == 25; }));
        // Reaching the end asks for one page and no more.
        EXPECT_EQ(callsOf(scheduleListCall), calls + 1);
        // Page 2 must use the same sort as page 1; with another order, rows could repeat or be
        // missed where the pages meet.
        EXPECT_EQ(lastArgument(scheduleListCall), listRequest("", "", "", "created_date", "desc", 2));
        EXPECT_EQ(listedOnce(), everySchedule());
    }

    ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    press("addScheduleButton");
    ASSERT_TRUE(
        waitUntil([this] { return shownPage().is<Pages::EmPMScheduleAdd>() && body()->isVisible(); }));
    typeInto("titleField", QStringLiteral("Dock door seal check"));
    typeInto("summaryField", QStringLiteral("Check the seals"));
    QComboBox *location = nullptr;
    // The locations arrive some time after the page, so the box is looked up on each try until it
    // has the entry; findText() gives -1 while it is missing.
    ASSERT_TRUE(waitUntil([&] {
        location = find<QComboBox>("contextLocation_dropdown");
        return location && location->findText(QStringLiteral("Cold Storage")) >= 0;
    }));
    location->setCurrentIndex(location->findText(QStringLiteral("Cold Storage")));
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so it is emitted by
    // hand to let the form react as to a real pick.
    Q_EMIT location->activated(location->currentIndex());
    press("savePmScheduleButton");
    ASSERT_TRUE(waitUntil([this] { return screen() && body()->isVisible(); }));
    ASSERT_TRUE(waitListed<EmPMScheduleManage>());
    // Checked before scrolling, so a save that never reached the sim is not mistaken for a paging
    // fault.
    ASSERT_EQ(everySchedule().size(), 26);
    ASSERT_TRUE(TestUtils::scrollToEnd(frame()->listView()));
    ASSERT_TRUE(waitUntil([this] { return ids().size() == 26; }));
    EXPECT_EQ(listedOnce(), everySchedule());
    EXPECT_EQ(screen()->model()->items().first().title, "Dock door seal check") << "the newest first";
}

TEST_F(PmScheduleListScreen, TheFloatingNewScheduleButtonLeavesTheLastRowClear)
{
    setTechnicianRight("hasCreate", 1);
    signIn(SampleProfiles::technician);
    openList();
    setWidth(frame(), 420);
    QListView *list = frame()->listView();
    ASSERT_TRUE(TestUtils::scrollToEnd(list));
    // All 25 rows must be in first, otherwise the last row measured would be the last of page 1.
    ASSERT_TRUE(waitUntil([this] { return loaded() && ids().size() == 25; }));
    auto *add = find<QPushButton>("addScheduleButton");
    ASSERT_TRUE(add && add->isVisible());
    QRect last;
    // Scrolled to the end once the rows are laid out: the last row's bottom lies in the list's view.
    ASSERT_TRUE(waitUntil([&] {
        QScrollBar *bar = list->verticalScrollBar();
        // Set again on each try, since the maximum can still grow while rows are being laid out.
        bar->setValue(bar->maximum());
        last = list->visualRect(screen()->model()->index(screen()->model()->rowCount() - 1, 0));
        return last.isValid() && last.bottom() < list->viewport()->height();
    }));
    // Both points are mapped to the app window, because the list's viewport and the button each
    // have coordinates of their own.
    EXPECT_LE(list->viewport()->mapTo(app.get(), last.bottomLeft()).y(), add->mapTo(app.get(), QPoint()).y())
        << "the last row shows whole above the button";
}

// The table's last row and the split view's detail panel end above the floating button, as the list does.
TEST_F(PmScheduleListScreen, TheTableAndTheDetailPanelKeepRoomUnderTheFloatingButton)
{
    setTechnicianRight("hasCreate", 1);
    signIn(SampleProfiles::technician);
    openList();
    setWidth(frame(), 1280);
    auto *add = find<QPushButton>("addScheduleButton");
    ASSERT_TRUE(add && add->isVisible());
    // Taken once and used for both views, as the width stays at 1280 throughout.
    const int buttonTop = add->mapTo(app.get(), QPoint()).y();

    press("emPMScheduleManageTable");
    QTableView *table = frame()->tableView();
    ASSERT_TRUE(TestUtils::scrollToEnd(table));
    ASSERT_TRUE(waitUntil([this] { return loaded() && ids().size() == 25; }));
    const QAbstractItemModel *model = table->model();
    QRect last;
    ASSERT_TRUE(waitUntil([&] {
        QScrollBar *bar = table->verticalScrollBar();
        bar->setValue(bar->maximum());
        // A table gives a rectangle for each cell, so the last column of the last row stands for
        // that row.
        last = table->visualRect(model->index(model->rowCount() - 1, model->columnCount() - 1));
        return last.isValid() && last.bottom() < table->viewport()->height();
    }));
    EXPECT_LE(table->viewport()->mapTo(app.get(), last.bottomLeft()).y(), buttonTop)
        << "the last row's cells show whole above the button";

    press("emPMScheduleManageList");
    tapRow(frame()->listView(), 0);
    ASSERT_TRUE(waitUntil([this] { return shows("pmScheduleDetailPanel"); }));
    auto *panel = find<QWidget>("pmScheduleDetailPanel");
    EXPECT_LE(panel->mapTo(app.get(), QPoint(0, panel->height())).y(), buttonTop)
        << "the detail panel ends above the button";
}

// The room kept under the list for the floating button is the list's own ground, in both themes: no strip
// of the page's darker ground under it.
TEST_F(PmScheduleListScreen, TheRoomUnderTheListIsTheListsGround)
{
    setTechnicianRight("hasCreate", 1);
    signIn(SampleProfiles::technician);
    openList();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setTheme(dark);
        // One width with the split view and one with the plain list.
        for (const int width : {1280, 420}) {
            SCOPED_TRACE(width);
            setWidth(frame(), width);
            QListView *list = frame()->listView();
            ASSERT_TRUE(waitUntil([&] { return loaded() && list->isVisible(); }));
            const int room = list->height() - 1 - list->viewport()->geometry().bottom();
            ASSERT_GT(room, 0);
            // Grabs the list itself, because the strip lies outside its viewport.
            const QImage drawn = list->grab().toImage();
            const QColor ground = list->palette().color(QPalette::Base);
            // Samples the middle of the strip. With the 56 lines above that is 600 - 28 = 572,
            // between 544 and 599.
            EXPECT_EQ(drawn.pixelColor(list->width() / 2, list->height() - room / 2).rgb(), ground.rgb());
        }
    }
}

// A chip keeps a ground of its own on a tile, selected or not, in both themes.
TEST_F(PmScheduleListScreen, ASelectedTileKeepsItsChipBackgrounds)
{
    signIn();
    openList();
    setWidth(frame(), 1280);
    ASSERT_TRUE(frame()->isMasterDetail());
    QListView *list = frame()->listView();
    // Selects row 1, so in the loop below row 0 is the tile that is not selected.
    tapRow(list, 1);
    ASSERT_TRUE(waitUntil([this] { return shows("pmScheduleDetailPanel"); }));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(dark)));
        for (const int row : {0, 1}) {
            SCOPED_TRACE(row == 1 ? "selected" : "not selected");
            const QRect tile = list->visualRect(screen()->model()->index(row, 0));
            // Polled, because the new theme's colours may reach the tiles a little after the
            // change is done.
            ASSERT_TRUE(waitUntil([&] {
                // Positions in the image count from the tile's corner. The sample is at x 27, y
                // 72: 3 px inside the chip's left edge and halfway down its 22 px.
                const QImage drawn = list->viewport()->grab(tile).toImage();
                // The card is inset 8 px and its first chip starts 16 px in, 58 px down, 22 px high.
                const QColor chip = drawn.pixelColor(8 + 16 + 3, 3 + 58 + 11);
                // Same height but x 18, which is on the card (from 8) and left of the chip (from
                // 24), so the two colours differ only if the chip has a fill of its own.
                const QColor ground = drawn.pixelColor(8 + 10, 3 + 58 + 11);
                return chip != ground;
            }));
        }
    }
}

TEST_F(PmScheduleListScreen, AtTheNarrowestWidthEveryChipOfATileIsDrawn)
{
    signIn();
    // Narrowed before the page opens, so the list is laid out at 360 px from the start.
    app->resize(360, 800);
    openList();
    typeSearch(QStringLiteral("Refrigerant leak"));
    ASSERT_TRUE(waitUntil([this] { return loaded() && ids() == QList<qint64>{18}; }));
    QListView *list = frame()->listView();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex row = screen()->model()->index(0, 0);
    const QStringList chips = row.data(PmScheduleListModel::ChipsRole).toStringList();
    ASSERT_EQ(chips.size(), 3) << "recurrence, start and duration";
    const QColor fill = list->palette().color(QPalette::AlternateBase);
    // Allows a small drift in the drawn colour: the three channel differences together must stay
    // below 12, so 4 + 4 + 3 passes and 4 + 4 + 4 does not.
    const auto isFill = [&fill](const QColor &c) {
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                   std::abs(c.blue() - fill.blue()) < 12;
    };
    QCoreApplication::processEvents();
    const QRect tile = list->visualRect(row);
    const QImage drawn = list->viewport()->grab(tile).toImage();
    // Chips are 22 px high, their rows 28 px apart, the first 3 + 58 px down; counted along a line just
    // under their top edge, above their text.
    int drawnChips = 0;
    // Visits y 63, 91, 119 and so on to the tile's end, one line for each row the chips may wrap
    // into.
    for (int y = 3 + 58 + 2; y < drawn.height(); y += 28) {
        int run = 0;
        // Goes one step past the last pixel, so a fill that reaches the right edge is still closed
        // and counted. The width check stands first to keep pixelColor() inside the image.
        for (int x = 0; x <= drawn.width(); ++x) {
            if (x < drawn.width() && isFill(drawn.pixelColor(x, y))) {
                ++run;
                continue;
            }
            // A stretch of fill counts as a chip from 12 px on; shorter ones are dropped as no
            // full chip.
            if (run >= 12)
                ++drawnChips;
            run = 0;
        }
    }
    // Two chips on the first line and one on the second add up to 3, so wrapping is fine, but a
    // chip left out makes the count fall short.
    EXPECT_EQ(drawnChips, chips.size()) << chips.join(QStringLiteral(" | ")).toStdString();
}
