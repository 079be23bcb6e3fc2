// The Maintenance tab's work-order page as a user meets it: the field checks, the record the stand-in
// receives, where a save leads, and the rights that decide whether the form shows at all.

#include "../EmScreenFixture.h"
#include "core/session/UserSession.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EMMaintenanceSchedule.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"
#include "lib/ui/CalendarDialog.h"
#include "widgets/NoAccessView.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <tuple>

using TestUtils::waitUntil;

namespace {

// Both the request log and the forced fault are keyed by this name, so counting, reading and
// refusing all concern the same call.
const QString workOrderInsertCall = QStringLiteral("dbo.sp_mb_em_work_order_insert");

// What the user types; a field left as none keeps what the page opened with.
struct Entries {
    std::optional<QString> number = QStringLiteral("WO-9001");
    std::optional<QString> equipmentId = QStringLiteral("4");
    // The issue and the assignee are plain strings because fill() handles them every time; an
    // empty issue types nothing, and an empty assignee leaves its field cleared.
    QString issue = QStringLiteral("Compressor rattles");
    QString assignee;
    // None and an empty string differ here: none leaves the opening value alone, while QString()
    // makes retype() clear the field and type nothing, which is how the "cost emptied" case gets
    // an empty cost.
    std::optional<QString> cost;
    std::optional<QString> downtime;
    bool followUp = false;
};

class MaintenanceScheduleScreen : public EmScreenFixture {
protected:
    void SetUp() override
    {
        EmScreenFixture::SetUp();
        app->messageBars()->setDurationOverride(1);
    }

    // The wait lets the page change settle before widgets are looked up. Most callers ignore the
    // returned pointer and go through the body instead; the rights test uses it to search the page
    // itself.
    EMMaintenanceSchedule *openPage()
    {
        auto *page = open<EMMaintenanceSchedule>(AppPage::of<Pages::EMMaintenanceSchedule>());
        waitForMoves();
        return page;
    }
    // Replaces the field's text as a user does: select all, delete, type.
    void retype(const char *name, const QString &text)
    {
        auto *edit = inBody<QLineEdit>(name);
        // An ASSERT in a helper ends only the helper. The test is marked failed, but the caller
        // carries on with its next step.
        ASSERT_TRUE(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Expects a freshly opened page: the one-line fields are cleared before typing, but the issue
    // text is typed without clearing, so a second call on the same page would add to what is
    // there.
    void fill(const Entries &entries)
    {
        if (entries.number)
            retype("woNumberField", *entries.number);
        if (entries.equipmentId)
            retype("equipmentIdField", *entries.equipmentId);
        auto *issue = inBody<QPlainTextEdit>("issueField");
        issue->setFocus();
        QTest::keyClicks(issue, entries.issue);
        retype("assignedToField", entries.assignee);
        if (entries.cost)
            retype("estCostField", *entries.cost);
        if (entries.downtime)
            retype("downtimeField", *entries.downtime);
        // The click is aimed near the top left corner because a check box answers only to clicks
        // on its indicator and label, and the default click at the centre can fall outside both
        // when the widget is stretched wide.
        if (entries.followUp)
            QTest::mouseClick(inBody<QCheckBox>("followUpSwitch"), Qt::LeftButton, {}, QPoint(8, 8));
    }
    // Goes through the real calendar dialog and checks its limits on the way, so every pick also
    // confirms the range from 2000-01-01 to 2101-01-01.
    void pickDate(QDate date)
    {
        clickInBody("scheduledStartTile");
        CalendarDialog *picker = TestUtils::shownCalendar();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2000, 1, 1));
        EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2101, 1, 1));
        TestUtils::confirmDate(picker, date);
        // findChild also finds hidden dialogs, so null means the calendar has left the
        // application's object tree, not merely closed. Later clicks then reach the page, and
        // another pick cannot meet the old dialog.
        ASSERT_TRUE(waitUntil([&] { return app->findChild<CalendarDialog *>() == nullptr; }));
    }
    // The field messages on show, by field.
    QStringList errors()
    {
        QStringList shown;
        // This order fixes the order of the result, so a case that expects several messages must
        // list them the same way, cost before downtime for instance.
        for (const char *name : {"woNumberField_error", "equipmentIdField_error", "issueField_error",
                                 "estCostField_error", "downtimeField_error"}) {
            auto *label = inBody<QLabel>(name);
            // Visibility is asked relative to the body, so a label that holds text but is hidden
            // on the page does not count as an error.
            if (label && label->isVisibleTo(body()))
                shown << QLatin1String(name) + QStringLiteral(": ") + label->text();
        }
        return shown;
    }
    int inserts() const { return int(sim.argumentsOf(workOrderInsertCall).size()); }
    // Needs at least one logged insert, since last() may not be called on an empty list; check
    // inserts() first.
    Json sent() const { return sim.argumentsOf(workOrderInsertCall).last(); }
    // The text carries no offset in the comparisons made here, so it is read as local time, like
    // the QDateTime values the tests build. A null or other non-string value makes get() throw,
    // which fails the test.
    QDateTime sentTime(const char *key) const
    {
        return QDateTime::fromString(QString::fromStdString(sent()[key].get<std::string>()),
                                     Qt::ISODateWithMs);
    }
};

} // namespace

// Each case starts from a new page and changes only the entries it names; the rest keep the valid
// defaults of Entries, so a message can come only from the changed field.
TEST_F(MaintenanceScheduleScreen, ChecksRefuseTheSaveWithTheirMessagesAndSendNothing)
{
    struct Case {
        const char *what;
        Entries entries;
        QStringList errors;
    };
    const QString idError = QStringLiteral("equipmentIdField_error: Enter a valid Equipment ID");
    const QString costError = QStringLiteral("estCostField_error: Enter a valid number");
    const QString downtimeError = QStringLiteral("downtimeField_error: Enter a valid number");
    // "4.0" is refused although it equals 4, so the check is on whole-number text and not on the
    // value. In "nothing typed" the cost and downtime raise no message, which shows that the
    // values the page opens with pass.
    const Case cases[] = {
        {"nothing typed",
         {.number = std::nullopt, .equipmentId = std::nullopt, .issue = {}},
         {QStringLiteral("woNumberField_error: Enter WO number"), idError,
          QStringLiteral("issueField_error: Enter issue description")}},
        {"equipment 0", {.equipmentId = QStringLiteral("0")}, {idError}},
        {"equipment in letters", {.equipmentId = QStringLiteral("pump")}, {idError}},
        {"equipment with a point", {.equipmentId = QStringLiteral("4.0")}, {idError}},
        {"cost with cents", {.cost = QStringLiteral("12.50")}, {costError}},
        {"cost emptied", {.cost = QString()}, {costError}},
        {"downtime with a point, cost in letters",
         {.cost = QStringLiteral("ten"), .downtime = QStringLiteral("1.5")},
         {costError, downtimeError}},
        {"downtime emptied", {.downtime = QString()}, {downtimeError}},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openPage();
        fill(c.entries);
        clickInBody("saveWorkOrderButton");
        EXPECT_EQ(errors(), c.errors);
        EXPECT_EQ(shownPage(), QStringLiteral("EMMaintenanceSchedule"));
    }
    // Checked once after the loop: a single save that got past the checks in any of the cases
    // would show up in the insert count.
    EXPECT_FALSE(overlays.contains(QStringLiteral("Saving...")));
    EXPECT_EQ(inserts(), 0);
}

// Pins down which values are taken when the page opens and which at the save, by moving the clock
// and, in one case, the session between the two.
TEST_F(MaintenanceScheduleScreen, TheSaveSendsWhatWasTypedOnABlankWorkOrderThenShowsTheEquipmentList)
{
    struct Case {
        const char *what;
        Entries entries;
        std::optional<QDate> picked;
        bool signedOutBeforeSave;
        // From here on the fields hold what the record must contain after conversion, written as
        // numbers to compare with the typed text.
        qint64 equipmentId;
        qint64 cost;
        qint64 downtime;
        QString requestedBy;
    };
    // Traced through: " -4 " is sent as -4 and "+40" as 40, so numbers lose their blanks and sign
    // prefix, while the number "  " and the assignee " Sam Ortiz " arrive with every blank. A
    // negative id passes where 0 is refused.
    const Case cases[] = {
        {"blanks kept as typed, a negative id",
         {.number = QStringLiteral("  "),
          .equipmentId = QStringLiteral(" -4 "),
          .issue = QStringLiteral("   "),
          .assignee = QStringLiteral(" Sam Ortiz "),
          .cost = QStringLiteral("250"),
          .downtime = QStringLiteral("-5"),
          .followUp = true},
         std::nullopt,
         false,
         -4,
         250,
         -5,
         QStringLiteral("Marta Kovac")},
        {"defaults, today picked", {}, QDate(2026, 3, 10), false, 4, 0, 0, QStringLiteral("Marta Kovac")},
        {"a later day picked, nobody signed in at the save",
         {.cost = QStringLiteral("+40")},
         QDate(2031, 5, 17),
         true,
         4,
         40,
         0,
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Signing in every round keeps the cases independent of their order, because one of them
        // ends with nobody signed in.
        signIn();
        // The run's clock, not the system's: opened on one day, saved on the next.
        const QDateTime opened(QDate(2026, 3, 10), QTime(14, 25, 30));
        // A different day and time from the opening, with milliseconds, so a field filled from the
        // wrong moment cannot match by chance.
        const QDateTime savedAt(QDate(2026, 3, 11), QTime(8, 5, 10, 250));
        // Has to come before openPage(), because the page takes its default scheduled start from
        // this clock as it opens.
        container.read(runClockProvider).pin(opened);
        openPage();
        EXPECT_EQ(container.read(selectedEquipmentMaintenancePage).state(), 3);
        EXPECT_EQ(inBody<QLabel>("scheduledStartText")->text(), QStringLiteral("Scheduled Start: 2026-03-10"));
        fill(c.entries);
        if (c.picked) {
            pickDate(*c.picked);
            EXPECT_EQ(inBody<QLabel>("scheduledStartText")->text(),
                      QStringLiteral("Scheduled Start: ") + c.picked->toString(Qt::ISODate));
        }
        // Done after the form is filled and before the save: the empty requested_by expected in
        // this case shows that the name follows the session at the save, not the one the page was
        // opened with.
        if (c.signedOutBeforeSave)
            UserSession::current().setUser(std::nullopt);
        const int insertsBefore = inserts();
        container.read(runClockProvider).pin(savedAt);
        clickInBody("saveWorkOrderButton");
        // The save finishes some time after the click, so the page change is awaited before the
        // logged record is read.
        ASSERT_TRUE(waitUntil([&] { return shownPage() == QStringLiteral("EMEquipments"); }));
        EXPECT_TRUE(overlays.contains(QStringLiteral("Saving...")));
        ASSERT_EQ(inserts(), insertsBefore + 1);
        const Json record = sent();
        EXPECT_EQ(record["id"], 0);
        // Dereferences the optional without a check, so every case in this test must keep a
        // number; a case with none would be undefined behaviour.
        EXPECT_EQ(record["work_order_number"], c.entries.number->toStdString());
        EXPECT_EQ(record["equipment_id"], c.equipmentId);
        EXPECT_EQ(record["issue_description"], c.entries.issue.toStdString());
        EXPECT_EQ(record["assigned_to"], c.entries.assignee.toStdString());
        EXPECT_EQ(record["requested_by"], c.requestedBy.toStdString());
        EXPECT_EQ(record["estimated_cost"], c.cost);
        EXPECT_EQ(record["downtime_minutes"], c.downtime);
        EXPECT_EQ(record["requires_followup"], c.entries.followUp);
        // The rest is the blank work order's.
        EXPECT_EQ(std::tuple(record["request_type_id"], record["request_type_name"], record["priority_id"],
                             record["priority_name"], record["status"]),
                  std::tuple(Json("1"), Json(""), Json(1), Json(""), Json("Open")));
        EXPECT_EQ(std::tuple(record["location_id"], record["location_name"], record["room_id"],
                             record["room_name"], record["maintenance_plan_id"], record["sections_json"]),
                  std::tuple(Json(0), Json(""), Json(0), Json(""), Json(0), Json("[]")));
        // The creator fields stay 0 and empty even with a user signed in; on this page the user's
        // name travels in requested_by alone.
        EXPECT_EQ(std::tuple(record["root_cause"], record["actual_end"], record["actual_cost"],
                             record["closed_by"], record["created_by_id"], record["created_by"]),
                  std::tuple(Json(nullptr), Json(nullptr), Json(nullptr), Json(nullptr), Json(0), Json("")));
        // A picked day counts from midnight. Picking 2026-03-10, the very day the page was opened,
        // therefore sends 00:00:00, whereas leaving the date alone sends 14:25:30.
        if (c.picked) {
            EXPECT_EQ(sentTime("scheduled_start"), QDateTime(*c.picked, QTime(0, 0)));
        } else {
            EXPECT_EQ(sentTime("scheduled_start"), opened) << "the opening time stays";
        }
        EXPECT_EQ(sentTime("created_date"), savedAt);
        EXPECT_EQ(sentTime("actual_start"), sentTime("created_date"));
        // Lets the move to the equipment list finish before the next round opens the page again.
        waitForMoves();
    }
}

TEST_F(MaintenanceScheduleScreen, ARefusalShowsTheServersMessageAndKeepsTheEntries)
{
    sim.setFault(workOrderInsertCall, GatewaySim::Fault::forcedReply(
                                      ApiEnvelope::refusal(0, QStringLiteral("Work order number in use"))));
    signIn();
    openPage();
    fill({.assignee = QStringLiteral("Sam"), .cost = QStringLiteral("75")});
    clickInBody("saveWorkOrderButton");
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Work order number in use")); }));
    // The overlay may outlast the message, so the fields are read only once the page is free
    // again.
    ASSERT_TRUE(waitUntil([&] { return !app->busyOverlay()->isShowing(); }));
    EXPECT_EQ(shownPage(), QStringLiteral("EMMaintenanceSchedule"));
    EXPECT_EQ(inBody<QLineEdit>("woNumberField")->text(), QStringLiteral("WO-9001"));
    EXPECT_EQ(inBody<QLineEdit>("equipmentIdField")->text(), QStringLiteral("4"));
    EXPECT_EQ(inBody<QPlainTextEdit>("issueField")->toPlainText(), QStringLiteral("Compressor rattles"));
    EXPECT_EQ(inBody<QLineEdit>("estCostField")->text(), QStringLiteral("75"));
    // One insert means that the request went out and was not repeated after the refusal.
    EXPECT_EQ(inserts(), 1);
}

TEST_F(MaintenanceScheduleScreen, OnlyTheCreateRightForWorkOrdersShowsTheForm)
{
    struct Case {
        const SampleProfiles::Profile *profile;
        bool form;
    } cases[] = {{&SampleProfiles::technician, true},
                 {&SampleProfiles::shiftLead, false}, // may view work orders, not create them
                 {&SampleProfiles::guest, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.profile->employeeId);
        signIn(*c.profile);
        EMMaintenanceSchedule *page = openPage();
        ASSERT_TRUE(page);
        auto *noAccess = page->findChild<NoAccessView *>();
        // Together with the save button check below, this makes sure that exactly one of the two
        // is present: the no-access view or the form.
        EXPECT_EQ(noAccess == nullptr, c.form);
        if (noAccess) {
            EXPECT_EQ(noAccess->message(), QStringLiteral("You don't have permission to view this page."));
        }
        EXPECT_EQ(page->findChild<QPushButton *>(QStringLiteral("saveWorkOrderButton")) != nullptr, c.form);
        EXPECT_EQ(container.read(selectedEquipmentMaintenancePage).state(), 3);
    }
}
