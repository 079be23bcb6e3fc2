// The save of the schedule and work-order forms as a user meets it on a narrow window: a refused check
// brings the topmost failed field into view, whatever its kind and wherever the form stood, with its message
// and the cursor in it; a double click on Save sends one record; the busy overlay goes however the send ends.

#include "EmFormScreenFixture.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleAdd.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleEdit.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EMMaintenanceSchedule.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderCreate.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"

#include <QAccessible>
#include <QCoroTimer>
#include <QScrollArea>
#include <QScrollBar>

using TestUtils::waitUntil;

namespace {

// Handed to the add pages so that their location check passes and the field a case leaves out is
// the topmost to fail.
const EmPlace chiller{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"};

// The double-click test saves this schedule without touching a field, so what is set here has to
// satisfy the checks of the edit form. Dropping a value would make that save a refused one, with
// no record sent.
EmPMScheduleModel storedSchedule()
{
    EmPMScheduleModel schedule = EmPMScheduleModel::empty(QDateTime(QDate(2026, 1, 5), QTime(7, 0)));
    schedule.id = 1;
    schedule.title = QStringLiteral("Blade check");
    schedule.summary = QStringLiteral("Check the blade");
    schedule.locationID = 1;
    schedule.roomID = 3;
    schedule.equipmentId = 3;
    return schedule;
}

// The fill steps of the tables receive a RecordFormSaveScreen reference, not the subclass that
// TEST_F generates. C++ gives no access to protected members through such a base reference, so the
// helpers those steps call are public here, while set-up and the reveal check stay protected.
class RecordFormSaveScreen : public EmFormScreenFixture {
public:
    // For the cases' own steps.
    using EmFormScreenFixture::click;
    using EmFormScreenFixture::typeInto;
    using EmFormScreenFixture::typeText;
    // Waits until the drop-down offers entries, as a user sees it filled before pressing Save.
    void waitFilled(const char *name)
    {
        // The combo box is looked up again on each poll, so it may be created after the wait has
        // begun. A single entry does not count as filled. A failure here leaves just this helper:
        // the calling case goes on with its next step.
        ASSERT_TRUE(waitUntil([&] {
            auto *combo = body()->findChild<QComboBox *>(QLatin1String(name));
            return combo && combo->isVisible() && combo->count() > 1;
        })) << name;
    }

protected:
    // The clock is pinned before sign-in and before a page is opened, so code that reads the time
    // through this provider sees one fixed moment for the whole test.
    void SetUp() override
    {
        EmFormScreenFixture::SetUp();
        container.read(runClockProvider).pin(QDateTime(QDate(2026, 3, 10), QTime(14, 25, 30)));
        signIn();
    }

    // Presses Save with the form scrolled to its end, then to its top, and checks each time that the field
    // whose check shows `error` under `errorLabel` was brought into view with its message, the cursor in it.
    void expectRevealed(const char *scroll, const char *save, const char *errorLabel, const QString &error)
    {
        auto *area = in<QScrollArea>(QLatin1String(scroll));
        ASSERT_TRUE(area);
        QScrollBar *bar = area->verticalScrollBar();
        // The scroll range appears once the narrowed window has been laid out. With a maximum of 0
        // the whole form would be in view and the position checks below would pass without any
        // scrolling.
        ASSERT_TRUE(waitUntil([bar] { return bar->maximum() > 0; })) << "the form fits: nothing to reveal";
        // The form is not filled again between the two presses, so the second one meets a form
        // that has already been refused once.
        for (const bool fromEnd : {true, false}) {
            SCOPED_TRACE(fromEnd ? "from the form's end" : "from the form's top");
            bar->setValue(fromEnd ? bar->maximum() : 0);
            const int before = bar->value();
            click(QLatin1String(save));
            // Nothing waits between the click and this read: the refusal, the scroll and the focus
            // change are expected to be done when click() returns.
            ASSERT_EQ(textOf(QLatin1String(errorLabel)), error);
            QWidget *field = BrandLook::fieldOfError(in<QLabel>(QLatin1String(errorLabel)));
            ASSERT_TRUE(field);
            // Movement is demanded only from the end, where the field lies above the view. From
            // the top the field may already be visible, and then the bar has no need to move.
            if (fromEnd) {
                EXPECT_LT(bar->value(), before) << "scrolled up to the field";
            }
            // In viewport coordinates 0 is the upper edge of the visible part, so a negative y
            // means the field's top is still scrolled out of sight.
            const QPoint top = field->mapTo(area->viewport(), QPoint(0, 0));
            EXPECT_GE(top.y(), 0);
            // A tall field needs just its first 40 pixels in view. In a viewport 500 high, a text
            // area of 120 may start as low as 460, while a line edit of 30 must fit whole and
            // start at 470 or above.
            EXPECT_LE(top.y() + std::min(field->height(), 40), area->viewport()->height());
            QLabel *message = in<QLabel>(QLatin1String(errorLabel));
            EXPECT_LE(message->mapTo(area->viewport(), QPoint(0, message->height())).y(),
                      area->viewport()->height())
                << "its message shows with it";
            // The window is asked for its focus widget, not the application, so the answer does
            // not depend on the window being the active one. The cursor may sit in an inner editor
            // of a composite field, hence the ancestor test.
            QWidget *focused = field->window()->focusWidget();
            EXPECT_TRUE(focused == field || field->isAncestorOf(focused)) << errorLabel;
        }
    }
};

} // namespace

TEST_F(RecordFormSaveScreen, TheTopmostFailedFieldOfEveryKindIsBroughtIntoView)
{
    // Each fill step supplies the values whose checks would otherwise fail above the field under
    // test. The error text is compared in full, so a different field failing first shows up as a
    // wrong or empty message.
    const struct {
        const char *what;
        AppPage page;
        std::function<void(RecordFormSaveScreen &)> fill;
        const char *scroll, *save, *errorLabel;
        QString error;
    } cases[] = {
        {"schedule create without a location (the context card)",
         AppPage::of(Pages::EmPMScheduleAdd{{}, AppPage::of<Pages::EmPMScheduleManage>()}),
         [](RecordFormSaveScreen &t) {
             // Waits for the locations so that the refusal comes from none being chosen, not from
             // a list that is still loading.
             t.waitFilled("contextLocation_dropdown");
             t.typeInto("titleField", QStringLiteral("Coil check"));
             t.typeText("summaryField", QStringLiteral("Clean the coils"));
         },
         "pmScheduleFormScroll", "savePmScheduleButton", "contextLocation_error", "Location is required"},
        {"schedule create without a summary (a text area)", AppPage::of(Pages::EmPMScheduleAdd{chiller, {}}),
         [](RecordFormSaveScreen &t) { t.typeInto("titleField", QStringLiteral("Coil check")); },
         "pmScheduleFormScroll", "savePmScheduleButton", "summaryField_error", "Summary is required"},
        {"schedule create with a weekly interval too large (its message below the day chips)",
         AppPage::of(Pages::EmPMScheduleAdd{chiller, {}}),
         [](RecordFormSaveScreen &t) {
             t.typeInto("titleField", QStringLiteral("Coil check"));
             t.typeText("summaryField", QStringLiteral("Clean the coils"));
             // Weekly brings up the day chips, which stand between the interval field and its
             // message. Field and message are then furthest apart, and the reveal has to fit both.
             t.click(QStringLiteral("recurrenceWeekly"));
             // Eleven digits, above the limit of 2147483647, so the range check refuses the
             // number.
             t.typeInto("intervalField", QStringLiteral("99999999999"));
         },
         "pmScheduleFormScroll", "savePmScheduleButton", "intervalField_error",
         "Interval must be between 1 and 2147483647"},
        {"schedule edit with the summary cleared",
         AppPage::of(Pages::EmPMScheduleEdit{storedSchedule(), AppPage::of<Pages::EmPMScheduleManage>()}),
         [](RecordFormSaveScreen &t) { t.typeText("summaryField", QString()); }, "pmScheduleFormScroll",
         "savePmScheduleButton", "summaryField_error", "Summary is required"},
        {"work-order create without the issue",
         AppPage::of(Pages::EmWorkOrderCreate{chiller}),
         [](RecordFormSaveScreen &t) { t.typeInto("assignedToField", QStringLiteral("Ivo Petrov")); },
         "workOrderCreateScroll", "saveWorkOrderButton", "issueField_error", "Please describe the issue"},
        {"maintenance page without the issue", AppPage::of<Pages::EMMaintenanceSchedule>(),
         [](RecordFormSaveScreen &t) {
             t.typeInto("woNumberField", QStringLiteral("WO-7"));
             t.typeInto("equipmentIdField", QStringLiteral("4"));
         },
         "maintenanceScheduleScroll", "saveWorkOrderButton", "issueField_error", "Enter issue description"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round left the window at 420 by 560. It is widened again so that the page
        // opens and is filled at full size, and narrowed only just before Save is pressed.
        app->resize(1280, 900);
        showPage(c.page);
        ASSERT_TRUE(waitUntil([this] { return body() && body()->isVisible(); }));
        waitForMoves();
        c.fill(*this);
        app->resize(420, 560);
        expectRevealed(c.scroll, c.save, c.errorLabel, c.error);
    }
}

TEST_F(RecordFormSaveScreen, ADoubleClickOnSaveSendsOneRecord)
{
    // The procedure is the one the form's save must reach. Both work-order forms send to the same
    // insert, so their calls add up in the simulator across the rounds.
    const struct {
        const char *what;
        AppPage page;
        std::function<void(RecordFormSaveScreen &)> fill;
        const char *save;
        QString procedure;
    } cases[] = {
        {"schedule create", AppPage::of(Pages::EmPMScheduleAdd{chiller, AppPage::of<Pages::EMEquipments>()}),
         [](RecordFormSaveScreen &t) {
             t.typeInto("titleField", QStringLiteral("Coil check"));
             t.typeText("summaryField", QStringLiteral("Clean the coils"));
         },
         "savePmScheduleButton", "sp_mb_em_pm_schedule_insert"},
        {"schedule edit",
         AppPage::of(Pages::EmPMScheduleEdit{storedSchedule(), AppPage::of<Pages::EmPMScheduleManage>()}),
         [](RecordFormSaveScreen &) {}, "savePmScheduleButton", "dbo.sp_mb_em_pm_schedule_update"},
        {"work-order create", AppPage::of(Pages::EmWorkOrderCreate{chiller}),
         [](RecordFormSaveScreen &t) {
             t.typeText("issueField", QStringLiteral("Conveyor belt slipping"));
             t.typeInto("assignedToField", QStringLiteral("Ivo Petrov"));
         },
         "saveWorkOrderButton", "dbo.sp_mb_em_work_order_insert"},
        {"maintenance page", AppPage::of<Pages::EMMaintenanceSchedule>(),
         [](RecordFormSaveScreen &t) {
             t.typeInto("woNumberField", QStringLiteral("WO-7"));
             t.typeInto("equipmentIdField", QStringLiteral("4"));
             t.typeText("issueField", QStringLiteral("Belt slipping"));
         },
         "saveWorkOrderButton", "dbo.sp_mb_em_work_order_insert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        showPage(c.page);
        ASSERT_TRUE(waitUntil([this] { return body() && body()->isVisible(); }));
        waitForMoves();
        c.fill(*this);
        // Counted as a difference because the simulator keeps the calls of earlier rounds: the
        // maintenance page starts with the insert already made by the work-order create case.
        const qsizetype before = sim.argumentsOf(c.procedure).size();
        // The delay holds the first send open long enough for the second click and the accessible
        // press to arrive while it is still running.
        sim.setFault(c.procedure, GatewaySim::Fault::delay(200));
        auto *save = in<QPushButton>(QLatin1String(c.save));
        ASSERT_TRUE(save && save->isVisible());
        // Forgets the overlay texts of earlier rounds, so that the "Saving..." awaited below
        // belongs to this save.
        overlays.clear();
        ASSERT_TRUE(TestUtils::doubleClick(save));
        // The overlay takes the second click. A press that comes round it (assistive technology presses
        // the button itself) while the record is on its way meets the form's own guard.
        ASSERT_TRUE(app->busyOverlay()->isShowing());
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(save);
        ASSERT_TRUE(access && access->actionInterface());
        access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Both halves are needed: the text proves the overlay came up for this save, its absence
        // proves the save has ended. Counting before that could miss a second send.
        ASSERT_TRUE(waitUntil(
            [&] { return overlays.contains(QStringLiteral("Saving...")) && !app->busyOverlay()->isShowing(); }));
        sim.clearFault(c.procedure);
        EXPECT_EQ(sim.argumentsOf(c.procedure).size(), before + 1);
    }
}

TEST_F(RecordFormSaveScreen, TheBusyOverlayGoesWhenASendThrows)
{
    showPage(AppPage::of<Pages::EMMaintenanceSchedule>());
    ASSERT_TRUE(waitUntil([this] { return body() && body()->isVisible(); }));
    int sends = 0;
    bool throws = true;
    // The send step holds references to the two locals above. That works because both saves are
    // awaited before the test returns.
    auto *flow = new FormSave(body(), body()->findChild<QScrollArea *>(),
                              {.check = [] { return true; },
                               .send = [&]() -> QCoro::Task<BaseResult> {
                                   ++sends;
                                   // Suspends once, so the exception is raised after the coroutine
                                   // has been resumed from the event loop, not during the call
                                   // that started it.
                                   co_await QCoro::sleepFor(std::chrono::milliseconds(1));
                                   if (throws)
                                       throw std::runtime_error("the connection broke");
                                   co_return BaseResult::empty();
                               },
                               .finish = [](const BaseResult &) { return std::optional<QString>(); }});
    // The exception must reach whoever awaits save(); clearing the overlay may not swallow it.
    EXPECT_THROW(TestUtils::await(flow->save()), std::runtime_error);
    EXPECT_FALSE(app->busyOverlay()->isShowing());
    throws = false;
    // The same flow object is used again. Had the throw left it marked as busy, this save would be
    // turned away and the count would stay at 1.
    TestUtils::await(flow->save());
    EXPECT_EQ(sends, 2) << "the form saves again";
    EXPECT_FALSE(app->busyOverlay()->isShowing());
}
