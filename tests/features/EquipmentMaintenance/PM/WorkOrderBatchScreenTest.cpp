// "Generate Work Orders" in the shell, against the stand-in's schedules, holidays and work-order insert.

#include "../EmScreenFixture.h"
#include "core/connectivity/GatewayNetwork.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderBatch.h"
#include "features/EquipmentMaintenance/State/PmPreviewListModel.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/NoAccessView.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QListView>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollBar>

using TestUtils::waitUntil;

namespace {

const QString scheduleList = QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select");
const QString holidayList = QStringLiteral("dbo.sp_holiday_list");
const QString workOrderInsert = QStringLiteral("dbo.sp_mb_em_work_order_insert");

// A plan due each day from January 1 with no end, so a full week yields seven occurrences. The
// sections are a JSON text inside the row, not a nested array, and reach the work order as text
// too.
Json dailyPlan(int id, const char *title, const char *priority = "High")
{
    return Json{{"id", id},
                {"equipment_id", 4},
                {"equipment_name", "Walk-in Chiller Unit 1"},
                {"title", title},
                {"summary", "Routine: coil check"},
                {"location_id", 1},
                {"location_name", "Main Plant"},
                {"room_id", 3},
                {"room_name", ""},
                {"priority", priority},
                {"estimated_duration_minutes", 30},
                {"recurrence_type", "Daily"},
                {"start_date", "2026-01-01T07:00:00.000"},
                {"end_date", nullptr},
                {"interval_value", 1},
                {"week_days", "[]"},
                {"run_on_weekdays", false},
                {"sections_json",
                 R"([{"type":"text","sequence":1,"content":"Clean coils","image_data":null,"image_description":null}])"}};
}

// Due on the single day of `start`. The daily fields left in the row, such as the interval, do not
// make it repeat.
Json oncePlan(int id, const char *start)
{
    Json plan = dailyPlan(id, "One-off calibration", "Low");
    plan["recurrence_type"] = "Once";
    plan["start_date"] = start;
    return plan;
}

class WorkOrderBatchScreen : public EmScreenFixture {
protected:
    void SetUp() override
    {
        EmScreenFixture::SetUp();
        // January 8, 2026 is a Thursday, so the screen opens on the week of January 5 to 11
        // whatever day the tests run. It is also the "now" written into the generated orders.
        container.read(runClockProvider).pin(QDateTime(QDate(2026, 1, 8), QTime(15, 30)));
        // No holidays unless a test sets its own, so that the expected days shift for weekends
        // only.
        sim.setFault(holidayList, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    }

    // Call this before the screen opens; a later call only counts once something loads the list
    // again, such as the retry button.
    void schedules(Json plans)
    {
        sim.setFault(scheduleList, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(plans)));
    }
    // Signs the admin in and opens the screen once the schedules and holidays are in.
    EmWorkOrderBatch *openBatch()
    {
        signIn();
        auto *screen = open<EmWorkOrderBatch>(AppPage::of<Pages::EmWorkOrderBatch>());
        // Generate becomes usable only when the holiday load has ended, so waiting for it covers
        // both lists. A test that keeps the holidays loading cannot use this helper, since the
        // wait would fail.
        EXPECT_TRUE(waitUntil([this] { return shows("batchWeek") && generate()->isEnabled(); }));
        // Leaves the list empty, so that what a test finds in it afterwards came from the
        // generation.
        overlays.clear(); // the shell's page switch
        return screen;
    }
    // A name that is not in the body gives false instead of a crash. text() and plans() have no
    // such check and need their widget to exist.
    bool shows(const char *name) { return inBody(name) && inBody(name)->isVisible(); }
    QString text(const char *name) { return inBody<QLabel>(name)->text(); }
    QPushButton *generate() { return inBody<QPushButton>("generateButton"); }
    QAbstractItemModel *plans() { return inBody<QListView>("batchPlanList")->model(); }
    QStringList chips(int row)
    {
        return plans()->index(row, 0).data(PmPreviewListModel::ChipsRole).toStringList();
    }
    QList<Json> inserts() const { return sim.argumentsOf(workOrderInsert); }
    // Presses Generate and waits for the run's bar.
    void runGeneration()
    {
        ASSERT_TRUE(generate()->isEnabled());
        QTest::mouseClick(generate(), Qt::LeftButton);
        // Any bar ends the wait, so this suits the first generation of a test; with an earlier bar
        // still in the list it would return at once.
        ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    }
    MessageBarStyle::Icon barIcon() { return app->messageBars()->current()->barStyle().icon; }
};

} // namespace

TEST_F(WorkOrderBatchScreen, AnEmptyWeekShowsTheNoteAndGenerateSendsNothing)
{
    // January 3 is a Saturday, and weekend work moves to Monday, here January 5. The plan is still
    // not counted: the day it falls due picks the week, not the day it is moved to.
    schedules(Json::array({oncePlan(1, "2026-01-03T09:00:00.000")}));
    openBatch();
    EXPECT_EQ(text("batchWeek"), QStringLiteral("Jan 5 \u2013 Jan 11, 2026"));
    EXPECT_EQ(text("batchTotal"), QStringLiteral("0 work order(s) will be generated"));
    EXPECT_TRUE(shows("batchEmptyNote"));
    EXPECT_EQ(text("batchEmptyNote"), QStringLiteral("No PM occurrences due this week"));
    // The button is enabled even with nothing due, so the click does reach the screen. Events are
    // run once before checking that no overlay, bar or insert came of it.
    QTest::mouseClick(generate(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(overlays.isEmpty());
    EXPECT_TRUE(bars.isEmpty());
    EXPECT_TRUE(inserts().isEmpty());
}

// A long list is previewed on a worker: every due plan, its days and the total arrive whole.
TEST_F(WorkOrderBatchScreen, ALongListIsPreviewedWhole)
{
    Json list = Json::array();
    // Every third id is a one-off, which makes 500 of them beside 1000 daily plans: 1000 × 7 + 500
    // = 7500 work orders.
    for (int id = 1; id <= 1500; ++id)
        list.push_back(id % 3 ? dailyPlan(id, "Coil check") : oncePlan(id, "2026-01-07T09:00:00.000"));
    schedules(list);
    openBatch();
    ASSERT_TRUE(waitUntil([this] { return plans()->rowCount() == 1500; }));
    EXPECT_EQ(text("batchTotal"), QStringLiteral("7500 work order(s) will be generated"));
    // Row 0 is id 1, a daily plan, and the last row is id 1500, a one-off: the list's order is
    // kept at both ends.
    EXPECT_EQ(chips(0).size(), 7);
    EXPECT_EQ(chips(1499), QStringList{QStringLiteral("Wed, Jan 7")});
}

TEST_F(WorkOrderBatchScreen, ADailyPlanSendsItsSevenWorkOrdersOneAfterAnother)
{
    schedules(Json::array({dailyPlan(31, "Coil check", "urgent")}));
    openBatch();
    EXPECT_EQ(text("batchTotal"), QStringLiteral("7 work order(s) will be generated"));
    ASSERT_EQ(plans()->rowCount(), 1);
    EXPECT_EQ(plans()->index(0, 0).data().toString(), QStringLiteral("Coil check"));
    EXPECT_EQ(plans()->index(0, 0).data(PmPreviewListModel::BadgeRole).toString(), QStringLiteral("7\u00D7"));
    EXPECT_EQ(plans()->index(0, 0).data(PmPreviewListModel::PlaceRole).toString(),
              QStringLiteral("Walk-in Chiller Unit 1 \u00B7 Main Plant"));
    // Saturday the 10th and Sunday the 11th both move to Monday the 12th, outside the week shown.
    // Orders that land on the same day are not merged, so the total stays seven.
    EXPECT_EQ(chips(0), (QStringList{"Mon, Jan 5", "Tue, Jan 6", "Wed, Jan 7", "Thu, Jan 8", "Fri, Jan 9",
                                     "Mon, Jan 12", "Mon, Jan 12"}));

    // Each insert arrives only once the one before has been answered.
    sim.setFault(workOrderInsert, GatewaySim::Fault::delay(20));
    // Connected only after the screen has loaded, so the schedule and holiday replies are not
    // counted. The delay gives an overlapping insert time to show.
    int answered = 0;
    QList<int> answeredAtArrival;
    QObject::connect(&container.read(gatewayNetworkProvider), &GatewayNetwork::finished,
                     app.get(), [&answered] { ++answered; });
    QObject::connect(&sim, &GatewaySim::requestRecorded, app.get(),
                     [&](const HttpRequest &) { answeredAtArrival << answered; });
    runGeneration();
    // Each insert notes how many replies were in when it arrived: none for the first, six for the
    // seventh. Two sent together would repeat a number, such as 0, 0.
    EXPECT_EQ(answeredAtArrival, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(overlays, QStringList{"Generating work orders..."});
    EXPECT_EQ(bars, QStringList{"7 work order(s) generated."});
    EXPECT_EQ(barIcon(), MessageBarStyle::Icon::Success);

    // The orders go out in day order. The plan's 07:00 start is not carried over: the first
    // order's scheduled start below is midnight of its day.
    const QList<Json> sent = inserts();
    ASSERT_EQ(sent.size(), 7);
    QStringList scheduled;
    for (const Json &order : sent)
        scheduled << QString::fromStdString(order["scheduled_start"].get<std::string>()).left(10);
    EXPECT_EQ(scheduled, (QStringList{"2026-01-05", "2026-01-06", "2026-01-07", "2026-01-08", "2026-01-09",
                                      "2026-01-12", "2026-01-12"}));
    // An unknown priority gets the medium level's id and keeps its text; the user's name and "now" are the run's.
    EXPECT_EQ(
        JsonUtil::dump(sent[0]),
        QStringLiteral(
            R"({"id":0,"work_order_number":"","equipment_id":4,"location_id":1,"location_name":"Main Plant",)"
            R"("room_id":3,"room_name":"","sections_json":"[{\"type\":\"text\",\"sequence\":1,)"
            R"(\"content\":\"Clean coils\",\"image_data\":null,\"image_description\":null}]",)"
            R"("maintenance_plan_id":31,"request_type_id":"2","request_type_name":"Preventive","priority_id":2,)"
            R"("priority_name":"urgent","status":"Open","issue_description":"Routine: coil check",)"
            R"("root_cause":null,"corrective_action":null,"requested_by":"Marta Kovac","assigned_to":"",)"
            R"("created_date":"2026-01-08T15:30:00.000","scheduled_start":"2026-01-05T00:00:00.000",)"
            R"("actual_start":"2026-01-08T15:30:00.000","actual_end":null,"estimated_cost":0,"actual_cost":null,)"
            R"("downtime_minutes":0,"requires_followup":false,"closed_by":null,"closed_date":null,)"
            R"("created_by_id":0,"created_by":""})"));
}

TEST_F(WorkOrderBatchScreen, FailedSavesAreCountedInTheErrorBar)
{
    schedules(Json::array({oncePlan(1, "2026-01-05T09:00:00.000"), oncePlan(2, "2026-01-06T09:00:00.000"),
                           oncePlan(3, "2026-01-07T09:00:00.000")}));
    int calls = 0;
    // Only the second insert is refused. The third must still be sent, which the three recorded
    // inserts prove: a failed save does not stop the run.
    sim.registerHandler(workOrderInsert, [&calls](const Json &, const Json &) {
        return ++calls == 2 ? ApiEnvelope::refusal(0, QStringLiteral("Duplicate work order"))
                            : ApiEnvelope::rows(Json::array());
    });
    openBatch();
    runGeneration();
    EXPECT_EQ(inserts().size(), 3);
    EXPECT_EQ(bars, QStringList{"2 generated, 1 failed."});
    // A single failure is enough to turn the bar into an error, even though two of the three
    // orders were saved.
    EXPECT_EQ(barIcon(), MessageBarStyle::Icon::Error);
}

TEST_F(WorkOrderBatchScreen, PickingADayShowsItsWeek)
{
    schedules(Json::array());
    openBatch();
    clickInBody("changeWeekButton");
    CalendarDialog *picker = TestUtils::shownCalendar();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2100, 1, 1));
    // January 18 is a Sunday and closes the week that began on Monday the 12th. Picking Sunday the
    // 11th afterwards leads back to the 5th in the same way; with weeks starting on Sunday both
    // would give other ranges.
    TestUtils::confirmDate(picker, QDate(2026, 1, 18));
    ASSERT_TRUE(waitUntil([&] { return text("batchWeek") == QStringLiteral("Jan 12 \u2013 Jan 18, 2026"); }));
    clickInBody("changeWeekButton");
    // The dialog is looked up again after the second click, as the earlier pointer belongs to the
    // one already confirmed.
    picker = TestUtils::shownCalendar();
    ASSERT_TRUE(picker);
    TestUtils::confirmDate(picker, QDate(2026, 1, 11));
    ASSERT_TRUE(waitUntil([&] { return text("batchWeek") == QStringLiteral("Jan 5 \u2013 Jan 11, 2026"); }));
}

// Generate waits for the holidays, so no work lands on one.
TEST_F(WorkOrderBatchScreen, GenerateStaysDisabledWhileTheHolidaysLoad)
{
    schedules(Json::array({dailyPlan(31, "Coil check")}));
    GatewaySim::Fault slow = GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array()));
    slow.delayMs = 60000; // outlasts the case: the holidays are still loading when it ends
    sim.setFault(holidayList, slow);
    signIn();
    open<EmWorkOrderBatch>(AppPage::of<Pages::EmWorkOrderBatch>());
    // The plans are previewed without waiting for the holidays; only Generate is held back. A slow
    // load is not a failed one, so no warning shows either.
    ASSERT_TRUE(waitUntil([this] { return shows("batchPlanList") && plans()->rowCount() == 1; }));
    EXPECT_FALSE(generate()->isEnabled());
    EXPECT_FALSE(shows("holidayWarning"));
    EXPECT_TRUE(inserts().isEmpty());
}

TEST_F(WorkOrderBatchScreen, AFailedHolidayLoadWarnsAndLeavesGenerateUsable)
{
    schedules(Json::array({dailyPlan(31, "Coil check")}));
    sim.setFault(holidayList, GatewaySim::Fault::status(500, "down"));
    signIn();
    open<EmWorkOrderBatch>(AppPage::of<Pages::EmWorkOrderBatch>());
    ASSERT_TRUE(waitUntil([this] { return shows("holidayWarning"); }));
    // A failed holiday load does not block the planner: the warning shows, and generating without
    // holidays stays possible.
    EXPECT_TRUE(generate()->isEnabled());

    sim.setFault(holidayList,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array(
                     {Json{{"id", 1}, {"year", 2026}, {"month", 1}, {"day", 12}, {"title", "Plant closed"}}}))));
    clickInBody("retryHolidaysButton");
    ASSERT_TRUE(waitUntil([this] { return !shows("holidayWarning"); }));
    // The first five days are untouched. The weekend's two orders would move to Monday the 12th,
    // but that is now a holiday, so both go on to Tuesday the 13th. The retry alone redoes the
    // preview.
    EXPECT_EQ(chips(0).mid(5), (QStringList{"Tue, Jan 13", "Tue, Jan 13"}));
    EXPECT_TRUE(generate()->isEnabled());
}

TEST_F(WorkOrderBatchScreen, WithoutTheViewRightTheScreenIsLocked)
{
    schedules(Json::array({dailyPlan(31, "Coil check")}));
    signIn(SampleProfiles::technician);
    open<EmWorkOrderBatch>(AppPage::of<Pages::EmWorkOrderBatch>());
    // The locked view takes the place of the screen's content: the button is not merely disabled
    // but absent.
    auto *locked = body()->findChild<NoAccessView *>();
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->message(), QStringLiteral("You don't have permission to view this page."));
    EXPECT_EQ(body()->findChild<QPushButton *>("generateButton"), nullptr);
}

// A week previewed without its schedules would look as if nothing were due: every failure says so.
TEST_F(WorkOrderBatchScreen, AFailedScheduleLoadShowsItsErrorAndRetryLoadsAgain)
{
    const std::vector<NamedFault> failures = everyCallFailure(QStringLiteral("Not allowed"));
    // Set before the screen opens, so that the very first load already fails. The loop sets it
    // once more and then goes through the other failures by retrying.
    sim.setFault(scheduleList, failures[0].fault);
    signIn();
    open<EmWorkOrderBatch>(AppPage::of<Pages::EmWorkOrderBatch>());
    for (const auto &f : failures) {
        SCOPED_TRACE(f.what);
        sim.setFault(scheduleList, f.fault);
        // In the first round the opening load may still be under way, with no failure on display
        // and no button to press.
        if (shows("batchLoadFailure"))
            clickInBody("retrySchedulesButton");
        // The note of the round before may still be up while the retry loads, so its presence
        // alone proves nothing. The provider must also hold an error and have finished loading
        // before the text is compared.
        ASSERT_TRUE(waitUntil([this] {
            return shows("batchLoadFailure") && shows("retrySchedulesButton") &&
                   container.read(pmScheduleAllListProvider).state().hasError() &&
                   !container.read(pmScheduleAllListProvider).state().isLoading();
        }));
        EXPECT_EQ(text("batchLoadFailure"),
                  "Failed to load PM schedules: " + container.read(pmScheduleAllListProvider).state().errorText());
        // For a refusal the gateway's own message is what the user reads. The other failures are
        // compared with whatever text the provider gives.
        if (QString(f.what) == "refusal") {
            EXPECT_EQ(text("batchLoadFailure"), "Failed to load PM schedules: Not allowed");
        }
    }
    schedules(Json::array({dailyPlan(31, "Coil check")}));
    clickInBody("retrySchedulesButton");
    ASSERT_TRUE(waitUntil([this] { return shows("batchPlanList") && plans()->rowCount() == 1; }));
    EXPECT_FALSE(shows("batchLoadFailure"));
}

TEST_F(WorkOrderBatchScreen, ADoubleClickOnGenerateSendsEachWorkOrderOnce)
{
    schedules(Json::array({oncePlan(1, "2026-01-05T09:00:00.000"), oncePlan(2, "2026-01-06T09:00:00.000")}));
    openBatch();
    // Keeps the first run busy long enough for the second click to fall into it. A second run
    // would raise the inserts from two to four.
    sim.setFault(workOrderInsert, GatewaySim::Fault::delay(50));
    ASSERT_TRUE(TestUtils::doubleClick(generate()));
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty() && !app->busyOverlay()->isShowing(); }));
    EXPECT_EQ(inserts().size(), 2);
    EXPECT_EQ(bars, QStringList{"2 work order(s) generated."});
}

// On a narrow window the week's title wraps beside "Change week" rather than being cut; at any width the plan list
// scrolls only up and down, the vertical bar shown or not.
TEST_F(WorkOrderBatchScreen, TheWeekTitleAndThePlansFitTheWidth)
{
    Json many = Json::array();
    // Fourteen plans are more than a window 700 high can show, which brings up the vertical bar
    // and narrows the room left for the rows.
    for (int id = 1; id <= 14; ++id)
        many.push_back(dailyPlan(id, "Coil check"));
    schedules(many);
    for (const int width : {360, 420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 700);
        openBatch();
        auto *week = inBody<QLabel>("batchWeek");
        auto *change = inBody<QPushButton>("changeWeekButton");
        ASSERT_TRUE(waitUntil([&] { return week->isVisible() && change->isVisible(); }));
        // Measures the wrapped text at the label's present width with ample height, giving the
        // space the whole title needs. A cut title would need more than the label has.
        const QRect needed = week->fontMetrics().boundingRect(QRect(0, 0, week->width(), 1000),
                                                              Qt::TextWordWrap, week->text());
        EXPECT_LE(needed.width(), week->width()) << "the whole title shows";
        EXPECT_LE(needed.height(), week->height()) << "the whole title shows";
        // Both points are taken in window coordinates, as the two widgets may have different
        // parents: the title's right edge must not pass the button's left edge.
        EXPECT_LE(week->mapTo(app.get(), QPoint(week->width(), 0)).x(), change->mapTo(app.get(), QPoint()).x());
        auto *list = inBody<QListView>("batchPlanList");
        ASSERT_TRUE(waitUntil([&] { return list->isVisible() && list->verticalScrollBar()->isVisible(); }));
        // A maximum of 0 means there is nothing to scroll sideways, whether or not the bar itself
        // is drawn.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    }
}

// A generation's outcome, with and without failed saves, is told in a bar the planner sees whole above
// Generate and the module's bottom bar, at every width: no word would have them press Generate again.
TEST_F(WorkOrderBatchScreen, TheOutcomeIsToldInABarSeenWholeAboveGenerateAtEveryWidth)
{
    schedules(Json::array({oncePlan(1, "2026-01-05T09:00:00.000"), oncePlan(2, "2026-01-06T09:00:00.000")}));
    bool refuseSecond = false;
    int calls = 0;
    sim.registerHandler(workOrderInsert, [&](const Json &, const Json &) {
        // The count runs on through all widths and cases. Each run sends two inserts, so an even
        // count is the second of its run; it goes up whether refusal is on or off.
        return ++calls % 2 == 0 && refuseSecond
                   ? ApiEnvelope::refusal(0, QStringLiteral("Duplicate work order"))
                   : ApiEnvelope::rows(Json::array());
    });
    openBatch();
    // Keeps the bar from timing out while its place on the screen is being checked.
    app->messageBars()->setDurationOverride(60000);
    const struct {
        bool failure;
        QString bar;
    } cases[] = {{false, QStringLiteral("2 work order(s) generated.")},
                 {true, QStringLiteral("1 generated, 1 failed.")}};
    atEachLook([&](int width) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.bar.toStdString() << " at " << width);
            app->resize(width, 800);
            // Clears the previous case's bar so that it cannot be taken for this one. The refusal
            // flag must be set before the click, because the handler reads it as each insert
            // arrives.
            app->messageBars()->dismiss(true);
            refuseSecond = c.failure;
            ASSERT_TRUE(waitUntil([this] { return generate()->isEnabled(); }));
            TestUtils::click(generate());
            expectBarSeen(c.bar, {QStringLiteral("generateButton")});
        }
    });
}
