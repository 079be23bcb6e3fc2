// The holiday list and the holiday form in the shell, against the gateway stand-in's holiday calls.

#include "EmScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/EmHolidayAdd.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/EmHolidayManage.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/HolidayTile.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/MessageDialog.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using TestUtils::waitUntil;

namespace {

// The procedure names serve as keys twice: for the calls the simulated gateway has recorded and
// for the replies forced on it. They must match what the client sends letter for letter, because a
// differing name simply counts zero calls.
const QString listProcedure = QStringLiteral("dbo.sp_holiday_list");
const QString holidayInsertProcedure = QStringLiteral("dbo.sp_holiday_insert");
const QString deleteProcedure = QStringLiteral("dbo.sp_holiday_delete");
// The nine of the sample file and the two the stand-in dates from its start.
constexpr int sampleHolidays = 11;

// The helpers find their widgets again on each call instead of keeping pointers, since the page in
// the body is replaced whenever a test opens or leaves the list or the form.
class EmHolidayScreens : public EmScreenFixture {
protected:
    // The base set-up comes first because signing in needs the shell and the gateway it prepares.
    void SetUp() override
    {
        EmScreenFixture::SetUp();
        signIn();
    }

    EmHolidayManage *openList() { return open<EmHolidayManage>(AppPage::of<Pages::EmHolidayManage>()); }
    // The list is handed over as the return page, which is why the tests expect EmHolidayManage
    // after a save and after the form's back button.
    EmHolidayAdd *openForm()
    {
        return open<EmHolidayAdd>(
            AppPage::of<Pages::EmHolidayAdd>({.returnPage = AppPage::of<Pages::EmHolidayManage>()}));
    }
    // Counts the requests that arrived, whatever was answered: a refused delete counts as much as
    // an accepted one. The count runs on through a test, so tests compare totals or take a count
    // beforehand.
    int calls(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }
    QListView *list() { return inBody<QListView>("holidayList"); }
    // Gives -1 while another page is in the body, so a wait on a row count can poll during a page
    // change without touching a list view that is not there.
    int rows() { return bodyAs<EmHolidayManage>() ? list()->model()->rowCount() : -1; }
    // With rows() at -1 the loop does not run and the result is an empty list, the same as for a
    // list page without rows.
    QStringList titles()
    {
        QStringList out;
        for (int row = 0; row < rows(); ++row)
            out << list()->model()->index(row, 0).data().toString();
        return out;
    }
    // A widget that is not in the body counts as not shown. Because isVisible() also depends on
    // the parents, a widget inside a hidden view counts as not shown too.
    bool shows(const char *name) { return inBody(name) && inBody(name)->isVisible(); }
    // The tile has no button widget to click, so the spot is worked out from the row's rectangle.
    // visualRect() speaks in viewport coordinates, hence the click goes to the viewport and not to
    // the list itself.
    void clickRemove(int row)
    {
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, HolidayTile::removeRect(rect).center());
    }
    // Types key by key, as a user would, so the text is added to whatever the field already holds.
    // The tests call it on a form just opened.
    void typeName(const QString &text)
    {
        auto *edit = inBody<QLineEdit>("holidayNameField");
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
};

} // namespace

// At a phone's width the note beside "Save Holiday" wraps onto three lines, and its bar grows to show them.
TEST_F(EmHolidayScreens, TheNoteBesideTheSaveButtonShowsWholeOnAPhone)
{
    // The window is narrowed before the form opens, so the form is laid out at phone width from
    // the start.
    app->resize(360, 800);
    openForm();
    auto *note = inBody<QLabel>("holidayBlockNote");
    // Before the layout has run the label's width says nothing. A width from 1 to 199 shows that
    // the note has been placed beside the button in a 360 pixel window.
    ASSERT_TRUE(waitUntil([&] { return note->isVisible() && note->width() > 0 && note->width() < 200; }));
    // heightForWidth() is the height the wrapped text needs at the width the label really got, so
    // a smaller label would clip its text.
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the note's last line is cut";
}

TEST_F(EmHolidayScreens, ABlankNameIsRefusedAndNothingIsSent)
{
    // An empty name and one of three spaces must fare alike, which shows that the name is trimmed
    // before it is checked.
    for (const QString &name : {QString(), QStringLiteral("   ")}) {
        // The length, 0 or 3, tells the two rounds apart in a failure message, where the names
        // themselves would both look blank.
        SCOPED_TRACE(name.size());
        openForm();
        typeName(name);
        clickInBody("saveHolidayButton");
        EXPECT_TRUE(shows("holidayNameField_error"));
        EXPECT_EQ(inBody<QLabel>("holidayNameField_error")->text(), QStringLiteral("Name is required"));
        EXPECT_EQ(shownPage(), QStringLiteral("EmHolidayAdd"));
        EXPECT_FALSE(overlays.contains(QStringLiteral("Saving...")));
    }
    // Checked after both rounds, so the zero covers the two clicks together.
    EXPECT_EQ(calls(holidayInsertProcedure), 0);
}

TEST_F(EmHolidayScreens, TheSaveSendsTheTrimmedEntriesThenShowsTheReloadedList)
{
    // An empty `picked` means the date picker is never opened, and `pickConfirmed` then has no
    // effect. `sent` is the full argument text, so it also pins the order of the keys.
    struct Case {
        const char *what;
        QString name;
        QString notes;
        std::optional<QDate> picked;
        bool pickConfirmed;
        QString sent;
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // In the first case "  Canada Day  " goes out as "Canada Day" and the three spaces of notes as
    // "". In the last, 2030-12-26 is selected but cancelled, so today's date is sent.
    const Case cases[] = {
        {"untouched date, blank notes", "  Canada Day  ", "   ", std::nullopt, false,
         R"({"title":"Canada Day","holiday_date":")" + today +
             R"(","description":"","created_by":"Marta Kovac"})"},
        {"picked date, notes", "Civic Holiday", "  Plant closed  ", QDate(2026, 8, 3), true,
         R"({"title":"Civic Holiday","holiday_date":"2026-08-03","description":"Plant closed","created_by":"Marta Kovac"})"},
        {"cancelled picker", "Founders Day", "", QDate(2030, 12, 26), false,
         R"({"title":"Founders Day","holiday_date":")" + today +
             R"(","description":"","created_by":"Marta Kovac"})"},
    };
    // The recorded inserts are not cleared between cases, so the expected total grows by one with
    // each save.
    int saved = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EmHolidayAdd *form = openForm();
        ASSERT_TRUE(form);
        // The form shows the date in US English whatever the machine's locale is, so the expected
        // text is built with that locale explicitly.
        EXPECT_EQ(
            inBody<QLabel>("holidayDateText")->text(),
            QLocale(QLocale::English, QLocale::UnitedStates).toString(QDate::currentDate(), "MMMM d, yyyy"));
        typeName(c.name);
        inBody<QPlainTextEdit>("holidayNotesField")->setFocus();
        QTest::keyClicks(inBody<QPlainTextEdit>("holidayNotesField"), c.notes);
        if (c.picked) {
            clickInBody("holidayDateField");
            CalendarDialog *picker = nullptr;
            // The dialog belongs to the application window and not to the page, so it is searched
            // for from `app`. It appears some time after the click, hence the wait.
            ASSERT_TRUE(waitUntil([&] {
                picker = app->findChild<CalendarDialog *>();
                return picker && picker->isVisible();
            }));
            // Selecting a day in the calendar must not change the form yet; the button pressed
            // next decides whether the day is taken over.
            picker->calendar()->setSelectedDate(*c.picked);
            QTest::mouseClick(picker->findChild<QPushButton *>(c.pickConfirmed ? "calendarOkButton"
                                                                               : "calendarCancelButton"),
                              Qt::LeftButton);
            // Waits until the dialog is destroyed and not merely hidden, because the next case
            // looks for a CalendarDialog by type and would otherwise find this one.
            ASSERT_TRUE(waitUntil([&] { return app->findChild<CalendarDialog *>() == nullptr; }));
            EXPECT_EQ(form->date(), c.pickConfirmed ? *c.picked : QDate::currentDate());
        }
        // Taken just before the click, so that a list load from an earlier case cannot pass for
        // the reload this save must cause.
        const int listCalls = calls(listProcedure);
        clickInBody("saveHolidayButton");
        ASSERT_TRUE(waitUntil([&] { return shownPage() == QStringLiteral("EmHolidayManage"); }));
        ++saved;
        ASSERT_EQ(calls(holidayInsertProcedure), saved);
        EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(holidayInsertProcedure).last()), c.sent);
        EXPECT_GT(calls(listProcedure), listCalls) << "the list is loaded again before it shows";
        // The page's name can change before its widget is in the body, and titles() would be empty
        // until then.
        ASSERT_TRUE(waitUntil([&] { return bodyAs<EmHolidayManage>() != nullptr; }));
        EXPECT_TRUE(titles().contains(c.name.trimmed()));
        EXPECT_TRUE(overlays.contains(QStringLiteral("Saving...")));
        // The page change must have ended before the next case opens the form again.
        waitForMoves();
    }
}

TEST_F(EmHolidayScreens, ARefusedSaveShowsTheServersMessageAndKeepsTheEntries)
{
    // Status 0 is the server's refusal, and its message must reach the user unchanged.
    sim.setFault(holidayInsertProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(
                                             0, QStringLiteral("Holiday already exists"))));
    openForm();
    typeName(QStringLiteral("Canada Day"));
    clickInBody("saveHolidayButton");
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Holiday already exists")); }));
    EXPECT_EQ(shownPage(), QStringLiteral("EmHolidayAdd"));
    EXPECT_EQ(inBody<QLineEdit>("holidayNameField")->text(), QStringLiteral("Canada Day"));
    // The overlay has to go after a refusal as well, or the kept entries could not be corrected
    // and saved again.
    EXPECT_FALSE(app->busyOverlay()->isShowing());
}

TEST_F(EmHolidayScreens, RemoveAsksFirstAndDropsTheRowOnlyWhenTheServerAgrees)
{
    // `deletes` is the total of delete calls since the test began, not the number for one case:
    // the refused case makes it 1 and the confirmed one 2.
    struct Case {
        const char *what;
        const char *answer;
        bool refused;
        int rowsAfter;
        int deletes;
        bool byReturn = false; // asked from the keyboard, on the list's current row
    };
    // The order matters. The cancelled and refused cases leave all 11 rows in place, so each can
    // ask about the same first holiday; the confirmed case removes it and must come last.
    const Case cases[] = {
        {"asked by Return, cancelled", "confirmCancelButton", false, sampleHolidays, 0, true},
        {"cancelled", "confirmCancelButton", false, sampleHolidays, 0},
        {"refused", "confirmButton", true, sampleHolidays, 1},
        {"confirmed", "confirmButton", false, sampleHolidays - 1, 2},
    };
    openList();
    ASSERT_TRUE(waitUntil([&] { return rows() == sampleHolidays; }));
    const QStringList loaded = titles();
    const QString first = loaded.first();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that an empty list proves this answer started no removal.
        overlays.clear();
        if (c.refused)
            sim.setFault(deleteProcedure, GatewaySim::Fault::forcedReply(
                                              ApiEnvelope::refusal(0, QStringLiteral("Holiday is in use"))));
        else
            sim.clearFault(deleteProcedure);
        if (c.byReturn) {
            // Return acts on the list's current row, and the message checked below names the first
            // holiday, so the first row must be current once the list has focus.
            list()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list(), Qt::Key_Return);
        } else {
            clickRemove(0);
        }
        MessageDialog *dialog = TestUtils::waitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLabel *>("dialogTitle")->text(), QStringLiteral("Remove Holiday"));
        EXPECT_EQ(dialog->findChild<QLabel *>("dialogMessage")->text(),
                  QStringLiteral("Remove \"") + first + QStringLiteral("\" from the holiday calendar?"));
        EXPECT_EQ(dialog->findChild<QPushButton *>("confirmButton")->text(), QStringLiteral("Remove"));
        // The dialog may be deleted as it closes. The guarded pointer then becomes null, which the
        // wait takes as closed.
        const QPointer<MessageDialog> asked(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(c.answer), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return asked.isNull() || !asked->isVisible(); }));
        // The running total also serves as the sign that this case sends a delete: it is 0 just
        // for the two cancelled cases at the start.
        if (c.deletes > 0) {
            ASSERT_TRUE(waitUntil([&] { return !overlays.isEmpty(); }));
            EXPECT_EQ(overlays, QStringList{QStringLiteral("Removing...")});
            ASSERT_TRUE(waitUntil([&] { return calls(deleteProcedure) == c.deletes; }));
            ASSERT_TRUE(waitUntil([&] { return !app->busyOverlay()->isShowing(); }));
        } else {
            EXPECT_TRUE(overlays.isEmpty());
        }
        if (c.refused) {
            ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Holiday is in use")); }));
        }
        ASSERT_TRUE(waitUntil([&] { return rows() == c.rowsAfter; }));
        // mid(1) is the loaded list without its first title, so the check also covers the order of
        // the ten rows that remain.
        EXPECT_EQ(titles(), c.rowsAfter == sampleHolidays ? loaded : loaded.mid(1));
    }
    // Both deletes were asked on the first row, which carries id 1, and the id travels as a
    // number.
    EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(deleteProcedure).last()), QStringLiteral(R"({"id":1})"));
}

TEST_F(EmHolidayScreens, BeforeTheFirstLoadAnswersTheEmptyViewShows)
{
    // The delay of 300 ms opens a gap in which the page is shown but has no answer yet; the checks
    // right after opening fall into it.
    sim.setFault(listProcedure, GatewaySim::Fault::delay(300));
    openList();
    EXPECT_TRUE(shows("holidayEmptyView"));
    EXPECT_EQ(inBody<QLabel>("holidayEmptyTitle")->text(), QStringLiteral("No holidays defined"));
    EXPECT_FALSE(shows("holidayLoadFailure"));
    EXPECT_FALSE(shows("holidayList"));
    ASSERT_TRUE(waitUntil([&] { return rows() == sampleHolidays && shows("holidayList"); }));
    EXPECT_FALSE(shows("holidayEmptyView"));
}

TEST_F(EmHolidayScreens, AFailedFirstLoadShowsItsErrorAndOpeningThePageLoadsAgain)
{
    sim.setFault(listProcedure, GatewaySim::Fault::forcedReply(
                                    ApiEnvelope::refusal(0, QStringLiteral("Calendar unavailable"))));
    openList();
    ASSERT_TRUE(waitUntil([&] { return shows("holidayLoadFailure"); }));
    EXPECT_EQ(inBody<QLabel>("holidayLoadFailure")->text(), QStringLiteral("Calendar unavailable"));
    EXPECT_TRUE(shows("holidayEmptyView"));
    EXPECT_TRUE(bars.isEmpty()) << "a failed load shows no bar";

    sim.clearFault(listProcedure);
    // Another page is shown in between, so that openList() really enters the list page again
    // instead of finding it already there.
    open<QWidget>(AppPage::of<Pages::EmHolidayAdd>());
    openList();
    ASSERT_TRUE(waitUntil([&] { return rows() == sampleHolidays; }));
    EXPECT_FALSE(shows("holidayLoadFailure"));
    // One call is the refused load and the other the retry, so entering the page after a failure
    // loads exactly once more.
    EXPECT_EQ(calls(listProcedure), 2);

    // Once loaded, reopening shows the run's list without a new load.
    open<QWidget>(AppPage::of<Pages::EmHolidayAdd>());
    openList();
    // Checked without a wait, because the rows must be there as soon as the page is.
    EXPECT_EQ(rows(), sampleHolidays);
    EXPECT_EQ(calls(listProcedure), 2);
}

TEST_F(EmHolidayScreens, TheBarsControlsShowTheirPages)
{
    struct Case {
        const char *button;
        bool onForm;
        QString page;
    };
    const Case cases[] = {
        {"holidayBackButton", false, "EquipmentMaintenance"},
        {"addHolidayButton", false, "EmHolidayAdd"},
        {"holidayAddBackButton", true, "EmHolidayManage"},
    };
    // Each button is reached from a freshly opened page, since the click before it has left the
    // page it was on.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        if (c.onForm)
            openForm();
        else
            openList();
        clickInBody(c.button);
        ASSERT_TRUE(waitUntil([&] { return shownPage() == c.page; }));
        waitForMoves();
    }
}
