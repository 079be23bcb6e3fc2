// The schedule edit form as a user meets it: opened from a stored schedule, seeded with the lists of its
// place, changed and saved over HTTPS to the stand-in, and left for the schedule's details.

#include "../EmScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleEdit.h"
#include "lib/ui/MessageBarHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using TestUtils::waitUntil;

namespace {

const QString updateProcedure = QStringLiteral("dbo.sp_mb_em_pm_schedule_update");
const QString locationListProcedure = QStringLiteral("dbo.sp_mb_em_location_dropdown_select");

class PmScheduleEditScreen : public EmScreenFixture {
protected:
    void SetUp() override
    {
        EmScreenFixture::SetUp();
        signIn();
    }

    // The stand-in's first schedule: Main Plant, Grinding Room, Slicer 1, made by someone else.
    static Json stored()
    {
        // Priority, type and interval differ from what a new form starts with (Medium, Once, 1),
        // so a field that fell back to its default would show in the saved record. The creator is
        // not the signed-in user, which lets a test see that the creation data is kept.
        return Json{{"id", 1},
                    {"equipment_id", 3},
                    {"equipment_name", "Slicer 1"},
                    {"title", "Blade check"},
                    {"summary", "Check the blade"},
                    {"location_id", 1},
                    {"location_name", "Main Plant"},
                    {"room_id", 3},
                    {"room_name", "Grinding Room"},
                    {"priority", "High"},
                    {"estimated_duration_minutes", 45},
                    {"recurrence_type", "Weekly"},
                    {"start_date", "2026-01-05T07:00:00.000"},
                    {"end_date", nullptr},
                    {"interval_value", 2},
                    {"week_days", "[4, 1]"},
                    {"month_day", 5},
                    {"year_month", 3},
                    {"year_day", 15},
                    {"run_on_weekdays", false},
                    {"sections_json", "[]"},
                    {"created_date", "2025-12-01T09:00:00.000"},
                    {"created_by_id", 2},
                    {"created_by", "Oliver Reyes"}};
    }
    EmPMScheduleEdit *openForm(const Json &schedule)
    {
        // Kept before the page is opened, so a test can compare the details page with what the
        // form was given. Each call replaces the model of the one before.
        original = EmPMScheduleModel::fromJson(schedule);
        return open<EmPMScheduleEdit>(AppPage::of(Pages::EmPMScheduleEdit{original, returnPage}));
    }
    // Waits until seeding has filled the lists the schedule's place has.
    void waitSeeded(qsizetype rooms, qsizetype equipment)
    {
        // The counts include the empty first entry: 6 and 5 stand for five rooms and four pieces
        // of equipment. A timeout fails the test but returns only from this helper.
        ASSERT_TRUE(waitUntil([&] {
            return offered("contextLocation_dropdown") > 1 && offered("contextRoom_dropdown") == rooms &&
                   offered("contextEquipment_dropdown") == equipment;
        }));
    }
    // The entries of a drop-down on show (its empty first one too); -1 when hidden.
    qsizetype offered(const char *name)
    {
        auto *combo = body()->findChild<QComboBox *>(QLatin1String(name));
        // A drop-down that does not exist counts as hidden, so this can be polled before the lists
        // have arrived.
        return combo && combo->isVisibleTo(body()) ? combo->count() : -1;
    }
    QString shownIn(const char *name)
    {
        // The drop-down must exist, but it may be hidden; its current text is given either way.
        return body()->findChild<QComboBox *>(QLatin1String(name))->currentText();
    }
    // Setting the index from code does not make a combo box emit activated, which Qt keeps for a
    // user's choice. It is therefore emitted by hand, or a form that listens for it would not
    // notice the pick. A text that is not in the list fails the test.
    void pick(const char *name, const QString &text)
    {
        auto *combo = body()->findChild<QComboBox *>(QLatin1String(name));
        ASSERT_TRUE(combo);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    void click(const char *name)
    {
        auto *button = body()->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        // Clicks near the left edge, halfway down, and not in the middle: a check box answers only
        // on its box and label, and the middle of a wide one can be empty space.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Saves and waits for the details page; the record the stand-in received.
    Json saveAndSent()
    {
        const qsizetype before = sim.argumentsOf(updateProcedure).size();
        click("savePmScheduleButton");
        // An EXPECT and not an ASSERT, because the function returns a value and ASSERT works only
        // in functions returning void.
        EXPECT_TRUE(waitUntil([&] { return shownPage() == QStringLiteral("EmPMScheduleView"); }));
        const QList<Json> sent = sim.argumentsOf(updateProcedure);
        // Exactly one new update is expected. With none or several, the result is a null record in
        // place of one that might belong to an earlier save.
        return sent.size() == before + 1 ? sent.last() : Json();
    }
    // Looks up the page in the selected menu slot. The result is null while that slot shows
    // another page, so tests can also use it to wait for the details.
    const Pages::EmPMScheduleView *details()
    {
        const int index = container.read(selectedAppDrawerMenuProvider).state();
        return container.read(pageListMainMenuProvider).state().value(index).as<Pages::EmPMScheduleView>();
    }
    // A label that is missing or hidden gives an empty text, the same as one without words.
    QString textOf(const char *name)
    {
        auto *label = body()->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisibleTo(body()) ? label->text() : QString();
    }

    // One instance serves the whole test, as the checks ask for the same instance and not merely
    // an equal page.
    const AppPage returnPage = AppPage::of<Pages::EmPMScheduleManage>({.selectedId = 1});
    EmPMScheduleModel original;
};

// A known level is matched whatever its case ("CRITICAL" becomes Critical), an unknown one stays
// as it is, and an empty one becomes Medium. The record then carries the text on show, so saving
// an untouched form can rewrite the stored spelling.
TEST_F(PmScheduleEditScreen, AStoredPriorityIsShownAsItsLevelAndAnUnknownOneIsKept)
{
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {{"high", "High"}, {"CRITICAL", "Critical"}, {"Urgent", "Urgent"}, {"", "Medium"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        Json schedule = stored();
        schedule["priority"] = c.stored;
        openForm(schedule);
        waitSeeded(6, 5);
        EXPECT_EQ(shownIn("priorityCombo"), c.shown);
        EXPECT_EQ(saveAndSent()["priority"], c.shown);
    }
}

TEST_F(PmScheduleEditScreen, APlaceTheListsNoLongerOfferIsShownAndSavedAsHeld)
{
    const struct {
        const char *what;
        const char *idKey;
        const char *nameKey;
        qint64 id;
        const char *name;
        const char *dropdown;
    } cases[] = {
        {"location", "location_id", "location_name", 77, "Closed Plant", "contextLocation_dropdown"},
        {"room", "room_id", "room_name", 99, "Old Cellar", "contextRoom_dropdown"},
        {"equipment", "equipment_id", "equipment_name", 999, "Retired Saw", "contextEquipment_dropdown"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Json schedule = stored();
        schedule[c.idKey] = c.id;
        schedule[c.nameKey] = c.name;
        openForm(schedule);
        ASSERT_TRUE(waitUntil([&] { return shownIn(c.dropdown) == QLatin1String(c.name); }));
        // Saving only after the locations have arrived makes sure that the loaded list did not
        // replace the held entry.
        ASSERT_TRUE(waitUntil([&] { return offered("contextLocation_dropdown") > 1; }));
        const Json sent = saveAndSent();
        EXPECT_EQ(sent[c.idKey], c.id);
        // The writer sends no location or room names.
        if (sent.contains(c.nameKey)) {
            EXPECT_EQ(sent[c.nameKey], c.name);
        }
    }
}

// Changes the title and the location, then checks both the record sent and the details page that
// follows. Afterwards a second form is left with the back arrow to see that the details keep the
// stored schedule.
TEST_F(PmScheduleEditScreen, ASaveShowsTheDetailsOfTheRecordSentAndKeepsItsCreation)
{
    EmPMScheduleEdit *form = openForm(stored());
    ASSERT_TRUE(form);
    waitSeeded(6, 5);
    EXPECT_EQ(textOf("pmScheduleEditTitle"), "Blade check");
    auto *title = body()->findChild<QLineEdit *>("titleField");
    // Selecting everything first makes the typing replace the old title. The spaces around the new
    // one must not reach the record.
    title->selectAll();
    QTest::keyClicks(title, " Blade and guard check ");
    // A new location drops the room and equipment chosen under the old one, so the record goes out
    // with room 0, equipment 0 and an empty equipment name.
    pick("contextLocation_dropdown", "Cold Storage");
    // Five entries are the empty one and Cold Storage's four rooms; the six of Main Plant must be
    // gone before saving.
    ASSERT_TRUE(waitUntil([this] { return offered("contextRoom_dropdown") == 5; }));
    const Json sent = saveAndSent();
    // The untouched fields come back as stored, including who created the schedule and when. The
    // week days were stored as "[4, 1]" and return as "[4,1]", so they are read and written anew,
    // with their order kept.
    EXPECT_EQ(
        JsonUtil::dump(sent),
        R"({"id":1,"equipment_id":0,"equipment_name":"","title":"Blade and guard check",)"
        R"("summary":"Check the blade","location_id":2,"room_id":0,"priority":"High",)"
        R"("estimated_duration_minutes":45,"recurrence_type":"Weekly","start_date":"2026-01-05T07:00:00.000",)"
        R"("end_date":null,"interval_value":2,"week_days":"[4,1]","month_day":5,"year_month":3,"year_day":15,)"
        R"("run_on_weekdays":false,"sections_json":"[]","created_date":"2025-12-01T09:00:00.000",)"
        R"("created_by_id":2,"created_by":"Oliver Reyes"})");
    ASSERT_TRUE(details());
    EXPECT_EQ(details()->schedule.title, "Blade and guard check");
    // The record sent has no location name, yet the details page shows the new one without loading
    // the schedule again in this test.
    EXPECT_EQ(details()->schedule.locationName, "Cold Storage");
    EXPECT_TRUE(details()->returnPage && details()->returnPage->isSameInstance(returnPage));
    EXPECT_TRUE(bars.contains("PM Schedule updated."));

    // The back arrow shows the details as they were.
    openForm(stored());
    click("pmScheduleFormBackButton");
    // The details are null as long as the form is on show, so this waits for the page to change.
    ASSERT_TRUE(waitUntil([this] { return details() != nullptr; }));
    EXPECT_EQ(details()->schedule, original);
    EXPECT_TRUE(details()->returnPage && details()->returnPage->isSameInstance(returnPage));
}

// A stored end date turns the switch on, and switching it off sends null. The second half edits a
// schedule without a location, which this form saves, while the create form refuses one.
TEST_F(PmScheduleEditScreen, EndDatesAndAScheduleWithoutALocation)
{
    Json schedule = stored();
    schedule["end_date"] = "2026-12-31T00:00:00.000";
    openForm(schedule);
    waitSeeded(6, 5);
    EXPECT_TRUE(body()->findChild<QCheckBox *>("endDateSwitch")->isChecked());
    EXPECT_EQ(textOf("endDateField_text"), "2026-12-31");
    click("endDateSwitch");
    EXPECT_EQ(saveAndSent()["end_date"], nullptr);

    schedule = stored();
    schedule["location_id"] = 0;
    schedule["location_name"] = "";
    schedule["room_id"] = 0;
    openForm(schedule);
    ASSERT_TRUE(waitUntil([this] { return offered("contextLocation_dropdown") > 1; }));
    EXPECT_EQ(shownIn("contextLocation_dropdown"), "");
    // The default end date is the schedule's start plus one year. It keeps the time of day, so
    // 2026-01-05 at 07:00 gives 2027-01-05 at 07:00 in the record.
    click("endDateSwitch");
    EXPECT_EQ(textOf("endDateField_text"), "2027-01-05");
    const Json sent = saveAndSent();
    EXPECT_EQ(sent["location_id"], 0);
    EXPECT_EQ(sent["end_date"], "2027-01-05T07:00:00.000");
}

TEST_F(PmScheduleEditScreen, AFailedLocationListIsShownAndTheFormStillSaves)
{
    // The reply succeeds, but its rows are the bare numbers 1 and 2 where objects belong, so the
    // failure comes from reading the list and not from the connection.
    sim.setFault(locationListProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({1, 2}))));
    openForm(stored());
    ASSERT_TRUE(waitUntil([this] {
        return textOf("contextLocation_dropdown_failed").startsWith("Error loading locations: ");
    }));
    // Two entries are the empty one and a single room, against six when the lists load. The ids
    // checked below show that the stored place is still what gets sent.
    EXPECT_EQ(offered("contextRoom_dropdown"), 2);
    const Json sent = saveAndSent();
    EXPECT_EQ(sent["location_id"], 1);
    EXPECT_EQ(sent["room_id"], 3);
    EXPECT_EQ(sent["equipment_id"], 3);
}

} // namespace

// Five hundred wide letters cannot fit beside the button at either width, so the title has to give
// way: the two must not overlap, and Save must stay inside the window.
TEST_F(PmScheduleEditScreen, ALongTitleStaysBesideSave)
{
    Json schedule = stored();
    schedule["title"] = std::string(500, 'W');
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        openForm(schedule);
        auto *title = body()->findChild<QLabel *>(QStringLiteral("pmScheduleEditTitle"));
        auto *save = body()->findChild<QPushButton *>(QStringLiteral("savePmScheduleButton"));
        ASSERT_TRUE(title && save);
        ASSERT_TRUE(waitUntil([&] { return title->isVisible() && save->isVisible(); }));
        // Both boxes are mapped to the window's coordinates, since positions within different
        // parents cannot be compared.
        const QRect titleBox(title->mapTo(app.get(), QPoint(0, 0)), title->size());
        const QRect saveBox(save->mapTo(app.get(), QPoint(0, 0)), save->size());
        EXPECT_FALSE(titleBox.intersects(saveBox));
        EXPECT_GE(saveBox.left(), 0);
        // QRect's right() is the last pixel inside the box, so the limit is the width minus one:
        // 419 in a window 420 wide.
        EXPECT_LE(saveBox.right(), app->width() - 1) << "Save on the window";
    }
}

// An updated schedule is told in a bar the planner sees whole over its details, at every width.
TEST_F(PmScheduleEditScreen, AnUpdateIsToldInABarSeenWholeAtEveryWidth)
{
    // Keeps the bar up through the change of page and the look at it, so that it cannot run out in
    // between.
    app->messageBars()->setDurationOverride(60000);
    atEachLook([&](int) {
        ASSERT_TRUE(openForm(stored()));
        waitSeeded(6, 5);
        // Returns once the details page is on show, which is where the bar is looked for. The
        // record itself is not needed here.
        saveAndSent();
        expectBarSeen(QStringLiteral("PM Schedule updated."));
    });
}

// The place's lists load above the recurrence while the planner tabs on: the chip they reached stays on
// show as the lists push it down.
TEST_F(PmScheduleEditScreen, AControlReachedByTabStaysOnShowAsTheListsLoadAboveIt)
{
    app->resize(420, 800);
    // Holds back the locations so that the Tab key is pressed before the lists appear and push the
    // chips down.
    sim.setFault(locationListProcedure, GatewaySim::Fault::delay(300));
    ASSERT_TRUE(openForm(stored()));
    auto *monthly = inBody<QPushButton>("recurrenceMonthly");
    auto *yearly = inBody<QPushButton>("recurrenceYearly");
    ASSERT_TRUE(monthly && yearly);
    // Confirms the starting point: if the drop-down were already on show, nothing would move
    // afterwards and the test would pass without testing anything.
    ASSERT_EQ(offered("contextLocation_dropdown"), -1) << "the locations answered before the Tab";
    monthly->setFocus(Qt::TabFocusReason);
    // The chip must be reached by a real Tab from its neighbour, which also pins the order from
    // Monthly to Yearly.
    QTest::keyClick(monthly, Qt::Key_Tab);
    ASSERT_TRUE(yearly->hasFocus());
    QScrollArea *area = nullptr;
    // Climbs from the chip to the nearest scroll area around it and stops at the first one found.
    for (QWidget *up = yearly->parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea *>(up);
    ASSERT_TRUE(area);
    const auto onShow = [&] {
        // Measured against the viewport, the part of the scroll area that can be seen. The whole
        // chip must lie inside; one cut off at the edge does not count.
        const QRect seen(yearly->mapTo(area->viewport(), QPoint()), yearly->size());
        return area->viewport()->rect().contains(seen);
    };
    ASSERT_TRUE(waitUntil(onShow));
    waitSeeded(6, 5);
    // Lets pending layout and scroll events run, so the chip is judged at its final position.
    QApplication::processEvents();
    EXPECT_TRUE(onShow()) << "the chip with the focus was pushed out of view";
}
