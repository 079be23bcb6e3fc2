// The schedule create form as a user meets it: opened by each opener, filled through its fields, cards and
// date pickers, checked, and saved over HTTPS to the stand-in, which receives the record byte for byte.

#include "../EmFormScreenFixture.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleAdd.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/ToggleSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

const QString insertProcedure = QStringLiteral("sp_mb_em_pm_schedule_insert");
// The clock is pinned to this instant, so it turns up in the expected records as
// "2026-03-10T14:25:30.000", both as the untouched start date and as the creation date. It also
// fixes the default end date, one year on, at 2027-03-10.
const QDateTime now{QDate(2026, 3, 10), QTime(14, 25, 30)};

class PmScheduleAddScreen : public EmFormScreenFixture {
protected:
    void SetUp() override
    {
        EmFormScreenFixture::SetUp();
        // Records are compared down to the millisecond, so a running clock would make the start
        // and creation dates differ from one run to the next.
        container.read(runClockProvider).pin(now);
        signIn();
    }

    // The page's first member is the place (location, room and equipment, each an id and a name,
    // with 0 and "" for none) and its second is the page to return to. An empty second member
    // means there is no page to go back to.
    EmPMScheduleAdd *openForm(Pages::EmPMScheduleAdd page)
    {
        return open<EmPMScheduleAdd>(AppPage::of(std::move(page)));
    }
    void fillInfo()
    {
        // The stray spaces around both texts are deliberate input: the record must carry "Coil
        // check" and "Clean the coils" without them. Both fields are required, so a test that
        // expects an insert needs them filled.
        typeInto("titleField", QStringLiteral("  Coil check "));
        typeText("summaryField", QStringLiteral(" Clean the coils  "));
    }
    void save() { click(QStringLiteral("savePmScheduleButton")); }
    int inserts() const { return int(sim.argumentsOf(insertProcedure).size()); }
    // Call it only after an insert has arrived, as last() needs a list that is not empty. The
    // record comes back as text, so a comparison covers the order of the keys as well as their
    // values.
    QString sent() const { return JsonUtil::dump(sim.argumentsOf(insertProcedure).last()); }
};

// Three openers hand over less and less of the place: the equipment itself, a room in which the
// user picks the equipment, and nothing, so that the user picks just a location. Each must save
// the matching ids, close to the page it came from and tell of the save in a bar.
TEST_F(PmScheduleAddScreen, EachOpenerSavesItsPlaceAndReturnsToItsPage)
{
    const struct {
        const char *opener;
        Pages::EmPMScheduleAdd page;
        QString title;
        const char *chooseIn; // a drop-down the user picks from, or none
        const char *choice;
        // A piece of the expected JSON, with its trailing comma, spliced in between the id and the
        // title.
        QString place;
        // The name of the page on show once the save has gone through.
        QString returnedTo;
    } cases[] = {
        {"equipment",
         {{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"},
          AppPage::of<Pages::EMEquipments>()},
         "New PM Schedule — Walk-in Chiller Unit 1",
         nullptr,
         nullptr,
         R"("equipment_id":4,"equipment_name":"Walk-in Chiller Unit 1",)",
         "EMEquipments"},
        {"room",
         {{1, "Main Plant", 4, "Packing Hall", 0, ""}, AppPage::of<Pages::EmRoomManage>()},
         "New PM Schedule — Scald Tank 1",
         "contextEquipment_dropdown",
         "Scald Tank 1",
         R"("equipment_id":6,"equipment_name":"Scald Tank 1",)",
         "EmRoomManage"},
        {"schedule list, nothing but the location",
         {{0, "", 0, "", 0, ""}, AppPage::of<Pages::EmPMScheduleManage>()},
         "New PM Schedule",
         "contextLocation_dropdown",
         "Cold Storage",
         R"("equipment_id":0,"equipment_name":"",)",
         "EmPMScheduleManage"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opener);
        EmPMScheduleAdd *form = openForm(c.page);
        ASSERT_TRUE(form);
        if (c.chooseIn)
            pick(c.chooseIn, QLatin1String(c.choice));
        // Read after the pick, because the title follows the equipment: the room case opens
        // without one and must end up as "New PM Schedule — Scald Tank 1". Picking only a location
        // leaves the plain title.
        EXPECT_EQ(form->findChild<AppBarSubPage *>()->title(), c.title);
        fillInfo();
        // Earlier rows have already left inserts behind, so each row must add exactly one: 0 to 1,
        // then 1 to 2, then 2 to 3.
        const int before = inserts();
        save();
        // The form leaves only after a successful save, so once the return page is on show the
        // insert can be counted without another wait.
        ASSERT_TRUE(waitUntil([&] { return shownPage() == c.returnedTo; }));
        ASSERT_EQ(inserts(), before + 1);
        // A location id of 0 means the opener gave none and the user picked Cold Storage, which is
        // saved as location 2 with room 0. Otherwise the opener's location 1 goes out with the
        // opener's own room, 3 or 4.
        const QString location = c.page.place.locationId > 0
                                     ? R"("location_id":1,"room_id":)" + QString::number(c.page.place.roomId)
                                     : QStringLiteral(R"("location_id":2,"room_id":0)");
        // The whole record is compared, so it also pins the values of fields nobody touched:
        // priority Medium, type Once, interval 1 and no end date. The week days and sections
        // travel as strings that hold JSON, which is why "[]" stands in quotes.
        EXPECT_EQ(sent(),
                  R"({"id":0,)" + c.place + R"("title":"Coil check","summary":"Clean the coils",)" +
                      location +
                      R"(,"priority":"Medium","estimated_duration_minutes":0,"recurrence_type":"Once",)"
                      R"("start_date":"2026-03-10T14:25:30.000","end_date":null,"interval_value":1,)"
                      R"("week_days":"[]","month_day":1,"year_month":1,"year_day":1,)"
                      R"("run_on_weekdays":false,"sections_json":"[]",)"
                      R"("created_date":"2026-03-10T14:25:30.000","created_by_id":1,)"
                      R"("created_by":"Marta Kovac"})");
        EXPECT_TRUE(bars.contains("PM Schedule saved."));
    }
}

// One save with nearly every field changed from its default, checked key by key. The order of the
// steps matters where one field takes its value from another, as the end date does from the start
// date.
TEST_F(PmScheduleAddScreen, TheWholeRecordAsTheUserComposedIt)
{
    openForm({{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"}, {}});
    fillInfo();
    // The spaces are dropped and the number goes out as typed, below zero or not.
    typeInto("durationField", QStringLiteral(" -5 "));
    pick("priorityCombo", "High");
    click(QStringLiteral("recurrenceWeekly"));
    typeInto("intervalField", QStringLiteral("2"));
    // Day 3 is clicked before day 1 and the record holds "[3,1]", so the days keep the order of
    // the clicks and are not sorted.
    click(QStringLiteral("weekDay3"));
    click(QStringLiteral("weekDay1"));
    click(QStringLiteral("add_text"));
    click(QStringLiteral("add_checklist"));
    // A picked date carries no time of day: the start moves from 14:25:30 on the pinned day to
    // midnight on 1 April. It has to be picked before the end date is switched on, since the end
    // date's default is worked out from it.
    pickDate("startDateField", QDate(2026, 4, 1));
    EXPECT_EQ(textOf("startDateField_text"), "2026-04-01");
    // Switching on fills in the start date plus one year, here 2026-04-01 to 2027-04-01.
    click(QStringLiteral("endDateSwitch"));
    EXPECT_EQ(textOf("endDateField_text"), "2027-04-01");
    // An end date before the start is accepted.
    pickDate("endDateField", QDate(2026, 2, 1));
    save();
    // The form was opened without a page to return to, so the insert itself is the sign that the
    // save went out.
    ASSERT_TRUE(waitUntil([this] { return inserts() == 1; }));
    const Json record = sim.argumentsOf(insertProcedure).last();
    // Comparing dumped text checks the JSON type too: a string keeps its quotes while a number
    // such as -5 has none.
    EXPECT_EQ(JsonUtil::dump(record["priority"]), R"("High")");
    EXPECT_EQ(JsonUtil::dump(record["estimated_duration_minutes"]), "-5");
    EXPECT_EQ(JsonUtil::dump(record["recurrence_type"]), R"("Weekly")");
    EXPECT_EQ(JsonUtil::dump(record["interval_value"]), "2");
    EXPECT_EQ(JsonUtil::dump(record["week_days"]), R"("[3,1]")");
    EXPECT_EQ(JsonUtil::dump(record["start_date"]), R"("2026-04-01T00:00:00.000")");
    EXPECT_EQ(JsonUtil::dump(record["end_date"]), R"("2026-02-01T00:00:00.000")");
    // The sections arrive as a string inside the record and need a second parse. They are numbered
    // from 1 in the order they were added.
    const Json sections = Json::parse(record["sections_json"].get<std::string>());
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(JsonUtil::dump(sections[0]["sequence"]), "1");
    EXPECT_EQ(JsonUtil::dump(sections[1]["sequence"]), "2");
}

// The refusal belongs to the interval: a type that has none saves, and the interval goes as the type's own.
TEST_F(PmScheduleAddScreen, AnIntervalRefusedUnderWeeklyHoldsNoSaveOfATypeWithoutOne)
{
    // The type doubles as the end of the chip's name ("recurrence" + "Daily") and as the
    // recurrence type expected in the record.
    const struct {
        const char *type;
        const char *option; // clicked after the type's chip, or none
        const char *runOnWeekdays;
    } cases[] = {
        {"Once", nullptr, "false"}, {"Daily", "dailyWeekdays", "true"}, {"Yearly", nullptr, "false"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        openForm({{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"},
                  AppPage::of<Pages::EMEquipments>()});
        fillInfo();
        click(QStringLiteral("recurrenceWeekly"));
        // 3000000000 lies above 2147483647, the largest signed 32-bit number, so the field refuses
        // it.
        typeInto("intervalField", QStringLiteral("3000000000"));
        // The refusal must already be on show before the type changes; otherwise the rest of the
        // case would prove nothing.
        ASSERT_EQ(textOf("intervalField_error"), "Interval must be between 1 and 2147483647");
        click(QStringLiteral("recurrence") + QLatin1String(c.type));
        // Daily does use an interval until its weekdays option is chosen, so this row needs a
        // second click to reach a state without one.
        if (c.option)
            click(QLatin1String(c.option));
        EXPECT_FALSE(in<QLabel>("intervalField_error")->isVisibleTo(body()));
        const int before = inserts();
        save();
        // Waits for the insert and the return page together, so that the next row does not open
        // its form while this one is still leaving.
        ASSERT_TRUE(waitUntil([&] { return inserts() == before + 1 && shownPage() == "EMEquipments"; }));
        const Json record = sim.argumentsOf(insertProcedure).last();
        EXPECT_EQ(JsonUtil::dump(record["recurrence_type"]),
                  QStringLiteral("\"%1\"").arg(QLatin1String(c.type)));
        // The interval goes out as 1, not as the refused 3000000000 typed under Weekly.
        EXPECT_EQ(JsonUtil::dump(record["interval_value"]), "1");
        EXPECT_EQ(JsonUtil::dump(record["run_on_weekdays"]), QLatin1String(c.runOnWeekdays));
    }
}

// Switching the end date off hides the field and sends null, yet the form still holds the picked
// date and brings it back when switched on again. A refused first save keeps the form open, so
// both states can be read from one form.
TEST_F(PmScheduleAddScreen, TheEndDateSwitchKeepsTheDateItHolds)
{
    openForm({{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"}, {}});
    fillInfo();
    EXPECT_FALSE(in<QWidget>("endDateField")->isVisibleTo(body()));
    EXPECT_TRUE(qobject_cast<ToggleSwitch *>(in<QAbstractButton>("endDateSwitch"))) << "drawn as a switch";
    click(QStringLiteral("endDateSwitch"));
    // The first switch-on gives the default: the pinned start of 2026-03-10 plus one year.
    EXPECT_EQ(textOf("endDateField_text"), "2027-03-10");
    pickDate("endDateField", QDate(2027, 6, 30));
    click(QStringLiteral("endDateSwitch"));
    EXPECT_FALSE(in<QWidget>("endDateField")->isVisibleTo(body()));
    app->messageBars()->setDurationOverride(1);
    sim.setFault(insertProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Try later")));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Try later"); }));
    EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(insertProcedure).last()["end_date"]), "null");

    click(QStringLiteral("endDateSwitch"));
    // The date picked earlier is back, and not the default of 2027-03-10.
    EXPECT_EQ(textOf("endDateField_text"), "2027-06-30");
    // The forced reply stays in place until it is cleared; the second save would be refused as
    // well.
    sim.clearFault(insertProcedure);
    save();
    // The count is 2 because the refused save is counted too. The page name is empty as the form
    // had no page to return to.
    ASSERT_TRUE(waitUntil([this] { return inserts() == 2 && shownPage() == ""; }));
    EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(insertProcedure).last()["end_date"]),
              R"("2027-06-30T00:00:00.000")");
}

// Each row spoils one field and expects that field's own message and no insert. The test then goes
// on with the last row's form, completes it, and has the server refuse it to see that the input
// stays.
TEST_F(PmScheduleAddScreen, ChecksRefuseTheSaveAndARefusalKeepsTheInput)
{
    const QString summary = QStringLiteral("Clean the coils");
    // Twenty nines overflow even a 64-bit number, which ends at nineteen digits, so this row
    // covers a number that cannot be read into an integer at all. It must get the same message as
    // one that is merely too large.
    const QString twentyNines(20, QLatin1Char('9'));
    const struct {
        const char *what;
        QString title;
        QString summary;
        QString duration;
        QString interval; // typed under "Daily" when set
        const char *field;
        QString message;
    } cases[] = {
        {"blank title", "   ", summary, "0", "", "titleField_error", "Title is required"},
        {"blank summary", "Coil check", "  \n ", "0", "", "summaryField_error", "Summary is required"},
        {"empty duration", "Coil check", summary, "", "", "durationField_error", "Enter a valid number"},
        {"lettered duration", "Coil check", summary, "12 min", "", "durationField_error", "Enter a valid number"},
        {"interval beyond the server's field", "Coil check", summary, "0", "2147483648", "intervalField_error",
         "Interval must be between 1 and 2147483647"},
        {"interval of twenty digits", "Coil check", summary, "0", twentyNines, "intervalField_error",
         "Interval must be between 1 and 2147483647"},
        {"no location", "Coil check", summary, "0", "", "contextLocation_error", "Location is required"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openForm({{0, "", 0, "", 0, ""}, {}});
        // The locations load after the form opens. A single entry is not yet the loaded list, and
        // picking too early would find nothing.
        ASSERT_TRUE(waitUntil(
            [this] { return body()->findChild<QComboBox *>("contextLocation_dropdown")->count() > 1; }));
        // The row without a location must stay last in the table: the steps after the loop pick a
        // location on the form it leaves behind.
        if (QLatin1String(c.what) != QLatin1String("no location"))
            pick("contextLocation_dropdown", "Main Plant");
        typeInto("titleField", c.title);
        typeText("summaryField", c.summary);
        typeInto("durationField", c.duration);
        if (!c.interval.isEmpty()) {
            // The form starts on Once, which has no interval, so a type that uses one is chosen
            // before typing.
            click(QStringLiteral("recurrenceDaily"));
            typeInto("intervalField", c.interval);
        }
        save();
        EXPECT_TRUE(waitUntil([&] { return textOf(QLatin1String(c.field)) == c.message; }));
        // The total stays at 0 through the whole loop because no row gets as far as the server.
        EXPECT_EQ(inserts(), 0);
        if (!c.interval.isEmpty()) {
            EXPECT_EQ(in<QLineEdit>("intervalField")->text(), c.interval) << "the refused number stays to mend";
        }
    }

    // The form on show is the last row's, complete except for its location. With that picked, the
    // save passes the form's own checks and is refused by the server instead.
    sim.setFault(insertProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Title taken")));
    pick("contextLocation_dropdown", "Main Plant");
    typeInto("durationField", QStringLiteral("30"));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Title taken"); }));
    // Gives a page change time to happen; without it the next checks could find the form still
    // there merely because it had not left yet.
    waitForMoves();
    EXPECT_EQ(inserts(), 1);
    EXPECT_TRUE(bodyAs<EmPMScheduleAdd>());
    EXPECT_EQ(in<QLineEdit>("titleField")->text(), "Coil check");
    EXPECT_EQ(in<QLineEdit>("durationField")->text(), "30");
    EXPECT_EQ(in<QComboBox>("contextLocation_dropdown")->currentText(), "Main Plant");
}

} // namespace

// A saved schedule is told in a bar the planner sees whole on the page the form returns to, at every width.
TEST_F(PmScheduleAddScreen, ASavedScheduleIsToldInABarSeenWholeAtEveryWidth)
{
    // The bar has to stay up while it is looked at, so its display time is made far longer than
    // the check takes.
    app->messageBars()->setDurationOverride(60000);
    atEachLook([&](int) {
        ASSERT_TRUE(openForm({{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"},
                              AppPage::of<Pages::EMEquipments>()}));
        fillInfo();
        save();
        // The bar is judged on the page the form returns to, so that page must be on show first.
        ASSERT_TRUE(waitUntil([&] { return shownPage() == QStringLiteral("EMEquipments"); }));
        expectBarSeen(QStringLiteral("PM Schedule saved."));
    });
}

// An added section takes the cursor in its first field, and a task removed with the keyboard hands the
// cursor to the task that takes its place, never to the shell's menu button.
TEST_F(PmScheduleAddScreen, AddedSectionsAndRemovedTasksKeepTheCursorInTheForm)
{
    openForm({{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"}, {}});
    // Works a control as a keyboard user does, with focus and Space, since a mouse click would not
    // show where the cursor goes after a key press. A failed assertion here leaves only the
    // lambda, not the test.
    const auto press = [this](QWidget *control) {
        ASSERT_TRUE(control && control->isVisible());
        control->setFocus(Qt::TabFocusReason);
        TestUtils::pressKey(Qt::Key_Space);
    };
    // Null whenever the focus is on something other than a line edit, or nowhere, so the waits
    // below can poll it.
    const auto focusedTask = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };
    press(in<QPushButton>("add_checklist"));
    ASSERT_TRUE(waitUntil([&] { return focusedTask() != nullptr; }));
    EXPECT_EQ(focusedTask()->objectName(), QStringLiteral("taskField"));
    TestUtils::typeKeys(focusedTask(), QStringLiteral("Oil"));
    press(in<QPushButton>("addChecklistItem"));
    // The new task is told from the first by its empty text, as the first already holds "Oil".
    ASSERT_TRUE(waitUntil([&] { return focusedTask() && focusedTask()->text().isEmpty(); }));
    TestUtils::typeKeys(focusedTask(), QStringLiteral("Grease"));

    // Rows come in the order they were added, so row 0 is "Oil". value(0) gives null when there is
    // no row, which the next check catches.
    QWidget *firstRow = body()->findChildren<QWidget *>(QStringLiteral("checklistRow")).value(0);
    ASSERT_TRUE(firstRow);
    press(firstRow->findChild<QToolButton *>(QStringLiteral("removeTask")));
    ASSERT_TRUE(waitUntil([&] { return focusedTask() && focusedTask()->text() == QStringLiteral("Grease"); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    // Typing once more shows where the cursor stands: "Greases" means it is at the end of the
    // text, whereas a selected text would have been replaced by "s".
    TestUtils::typeKeys(focusedTask(), QStringLiteral("s"));
    EXPECT_EQ(focusedTask()->text(), QStringLiteral("Greases"));
}
