/*
 * Raises message bars, alerts, confirmations and questions as application code does, then inspects
 * the widgets that appear. Bars go through the window's bar host, which shows one at a time and
 * queues the rest. Dialogs are picked up with waitForDialog and answered by simulated clicks or
 * keys; in most tests a QPointer turning null tells that the dialog is gone, and only then is the
 * outcome checked. The parameterised suites run one body over several ways of answering.
 */
#include "app/MyApp.h"
#include "app/WindowFeedback.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/feedback/Feedback.h"
#include "lib/state/ProviderContainer.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/RouteStack.h"

#include "TestUtils.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Looks a button up by its object name, not its caption. The result is null both for a null dialog
// and for an unknown name.
QPushButton *button(MessageDialog *dialog, const char *name)
{
    return dialog ? dialog->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

struct NotifierFixture : ::testing::Test {
    ProviderContainer container;
    MyApp app;
    void SetUp() override
    {
        // The geometry checks rest on this size: a width of 1024 leaves room for the error bar's
        // 500 and for a success bar wider than 900.
        app.resize(1024, 768);
        app.show();
        // Bars expire after 40 ms instead of the time in their style, which keeps the expiry test
        // short. A test that needs a bar to stay up clears this with std::nullopt.
        app.messageBars()->setDurationOverride(40);
    }
    QString barText() const
    {
        // No bar and a bar with empty text both give an empty string.
        MessageBar *bar = app.messageBars()->current();
        return bar ? bar->text() : QString();
    }
};

} // namespace

TEST_F(NotifierFixture, BarsQueueBehindTheOneShowingAndExpire)
{
    // The bars' own signals tell what was shown: a busy machine may show and expire the second bar
    // between two looks at the screen.
    QSignalSpy shown(app.messageBars(), &MessageBarHost::barShown);
    QSignalSpy hidden(app.messageBars(), &MessageBarHost::barHidden);
    CCNotifiers notifiers(app.navigator()->currentPage());
    notifiers.showErrorMessage(QStringLiteral("first"));
    notifiers.showSuccessMessage(QStringLiteral("second"));
    EXPECT_EQ(barText(), QStringLiteral("first"));
    // The count leaves out the bar on screen: two raised, one showing, one queued.
    EXPECT_EQ(app.messageBars()->queuedCount(), 1);
    // Two hidden signals mean that both bars have run out, so the final state can be checked
    // without guessing at times.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return hidden.size() == 2; }));
    // Each entry of the spy is one emission with its arguments, here just the text, so the
    // comparison fixes both the number of bars and their order.
    EXPECT_EQ(shown, (QList<QVariantList>{{QStringLiteral("first")}, {QStringLiteral("second")}}));
    EXPECT_EQ(hidden, (QList<QVariantList>{{QStringLiteral("first")}, {QStringLiteral("second")}}));
    EXPECT_EQ(app.messageBars()->queuedCount(), 0);
    EXPECT_EQ(app.messageBars()->current(), nullptr);
}

TEST_F(NotifierFixture, ErrorAndSuccessBarsHaveTheirColoursAndPlaces)
{
    // Without the 40 ms override the bar stays up for its own 3000 ms, long enough to be measured.
    app.messageBars()->setDurationOverride(std::nullopt);
    CCNotifiers().showErrorMessage(QStringLiteral("Save failed"));
    MessageBar *error = app.messageBars()->current();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->barStyle().background, QColor(0xFFC62828));
    EXPECT_EQ(error->barStyle().durationMs, 3000);
    EXPECT_EQ(error->width(), 500);
    EXPECT_EQ(error->barStyle().radius, 20);
    // QRect::center() rounds down. In a window 1024 wide it gives 511, and a bar of 500 from 262
    // to 761 gives 511 as well.
    EXPECT_EQ(error->geometry().center().x(), app.rect().center().x());

    // If the error bar stayed, the success bar would queue behind it and current() would still
    // return the old one.
    app.messageBars()->dismiss();
    CCNotifiers().showSuccessMessage(QStringLiteral("Saved"));
    MessageBar *success = app.messageBars()->current();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->barStyle().background, QColor(0xFF2E7D32));
    // QRect::bottom() is top + height - 1, so one is added to get the true lower edge. In a window
    // 768 high the bar ends at 668.
    EXPECT_EQ(success->geometry().bottom() + 1, app.height() - 100);
    EXPECT_GT(success->width(), 900);
}

TEST_F(NotifierFixture, AlertShowsTitleMessageAndOkClosesIt)
{
    CCNotifiers(&app).alert(QStringLiteral("Error"), QStringLiteral("Something failed"));
    MessageDialog *dialog = TestUtils::waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("Error"));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogMessage"))->text(),
              QStringLiteral("Something failed"));
    // Taken before the click, because the dialog is deleted once it closes: the QPointer then
    // reads null where the raw pointer would dangle.
    QPointer<MessageDialog> guard(dialog);
    QTest::mouseClick(button(dialog, "alertOkButton"), Qt::LeftButton);
    EXPECT_TRUE(TestUtils::waitUntil([&] { return guard.isNull(); }));
    EXPECT_TRUE(app.isVisible());
}

// The dialog's "Ok" must never end the application, not even when the dialog is the last window. Qt quits
// on the last window only inside the application's own loop, so this runs it.
TEST(AlertQuit, OkOnTheLastWindowDoesNotQuit)
{
    // No root window: the alert is the last window there is.
    WindowFeedback feedback;
    // There is no MyApp here to fill the feedback slot, so the test sets it by hand, in the
    // current container since it makes none of its own.
    ProviderContainer::current().read(feedbackSlotProvider).set(&feedback);
    // The timer fires only once exec() is turning the loop. The click waits in a second timer, so
    // alert() has returned before the dialog is looked for.
    QTimer::singleShot(0, [] {
        CCNotifiers().alert(QStringLiteral("Notice"), QStringLiteral("Last window"));
        QTimer::singleShot(0, [] {
            QTest::mouseClick(button(TestUtils::waitForDialog(), "alertOkButton"), Qt::LeftButton);
        });
    });
    // Quitting would end the loop with 0 before this runs.
    QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 7);
}

// One way of answering a confirmation and how often the action must run for it. `name` becomes
// part of the test's name, so it must be unique and made of plain letters and digits.
struct ConfirmCase {
    const char *name;
    std::function<void(MessageDialog *)> answer;
    int expectedCalls;
};

// GoogleTest finds this overload through the type's namespace when it prints the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const ConfirmCase &c, std::ostream *os)
{
    *os << c.name;
}

class ConfirmTest : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmTest, CallsItsActionOnlyWhenConfirmed)
{
    ProviderContainer container;
    MyApp app;
    app.show();
    int calls = 0;
    // The action runs after confirm() has returned and writes to a local by reference. The test
    // therefore waits for the dialog to go before it reads `calls` and ends.
    CCommon::confirm(
        &app, QStringLiteral("Delete"), QStringLiteral("Delete this room?"), [&] { ++calls; },
        QStringLiteral("Delete"));
    MessageDialog *dialog = TestUtils::waitForDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(button(dialog, "confirmButton")->text(), QStringLiteral("Delete"));
    ASSERT_EQ(button(dialog, "confirmCancelButton")->text(), QStringLiteral("Cancel"));
    QPointer<MessageDialog> guard(dialog);
    GetParam().answer(dialog);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return guard.isNull(); }));
    EXPECT_EQ(calls, GetParam().expectedCalls);
    EXPECT_TRUE(app.isVisible());
}

// Only a press of the confirm button runs the action. Cancel, Escape and closing the dialog's
// window all count as a refusal and must leave the count at 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmTest,
    ::testing::Values(
        ConfirmCase{"Confirmed",
                    [](MessageDialog *d) { QTest::mouseClick(button(d, "confirmButton"), Qt::LeftButton); },
                    1},
        ConfirmCase{
            "Cancelled",
            [](MessageDialog *d) { QTest::mouseClick(button(d, "confirmCancelButton"), Qt::LeftButton); }, 0},
        ConfirmCase{"Escaped", [](MessageDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, 0},
        ConfirmCase{"ClosedByWindow", [](MessageDialog *d) { d->close(); }, 0}),
    [](const ::testing::TestParamInfo<ConfirmCase> &info) { return std::string(info.param.name); });

// `affirmative` and `reject` are object names for button(), not captions. `destructive` decides
// which of the two must be the default and which role the affirmative one carries.
struct QuestionCase {
    const char *name;
    // Opens the question; `confirmed` is set when its affirmative button was pressed.
    std::function<QCoro::Task<>(bool &confirmed)> open;
    const char *affirmative;
    const char *reject;
    bool destructive;
};

// `affirmative` is a position in `buttons` as the caller listed them, not as the dialog shows
// them. The list is taken by value, so the coroutine has its own copy while it is suspended;
// `confirmed` stays a reference and must live until the dialog has been answered.
QCoro::Task<> askQuestion(bool &confirmed, QList<MessageDialog::Button> buttons, int affirmative)
{
    const int answer = co_await MessageDialog::ask(nullptr, QStringLiteral("Remove Item?"),
                                                   QStringLiteral("Continue?"), buttons);
    confirmed = answer == affirmative;
}

// Fits the callback form of confirm() to QuestionCase::open. The coroutine ends without waiting
// for the answer, and the callback sets `confirmed` later, so that variable must outlive the
// dialog and not just the task.
QCoro::Task<> confirmQuestion(bool &confirmed, ConfirmKind kind)
{
    CCommon::confirm(
        nullptr, QStringLiteral("Delete"), QStringLiteral("Sure?"), [&confirmed] { confirmed = true; },
        QStringLiteral("Delete"), kind);
    co_return;
}

// Every question, however its caller lists the buttons, puts them in one order, lets Enter press the
// default one, and never makes a destructive button the default.
TEST(Questions, ShareOneOrderAndEnterNeverConfirmsADestructiveAction)
{
    using Role = MessageDialog::Role;
    // The last two cases list their buttons in opposite orders, which is what puts the shared
    // order to the test.
    const QuestionCase cases[] = {
        {"plain confirm", [](bool &c) { return confirmQuestion(c, ConfirmKind::Plain); }, "confirmButton",
         "confirmCancelButton", false},
        {"destructive confirm", [](bool &c) { return confirmQuestion(c, ConfirmKind::Destructive); },
         "confirmButton", "confirmCancelButton", true},
        {"cancel listed first, destructive",
         [](bool &c) {
             // The affirmative button is second in this list, so index 1 means confirmed; in the
             // next case it is first, so index 0 does.
             return askQuestion(c,
                                {{QStringLiteral("Cancel"), QStringLiteral("noButton"), Role::Reject},
                                 {QStringLiteral("Confirm"), QStringLiteral("yesButton"), Role::Destructive}},
                                1);
         },
         "yesButton", "noButton", true},
        {"yes and no",
         [](bool &c) {
             return askQuestion(c,
                                {{QStringLiteral("Yes"), QStringLiteral("yesButton")},
                                 {QStringLiteral("No"), QStringLiteral("noButton"), Role::Reject}},
                                0);
         },
         "yesButton", "noButton", false},
    };
    ProviderContainer container;
    MyApp app;
    app.show();
    // Empty until the first question has been measured. The test prescribes no side for the
    // affirmative button: the first question sets the order and the later ones must match it.
    std::optional<bool> affirmativeFirst;
    for (const QuestionCase &question : cases) {
        SCOPED_TRACE(question.name);
        bool confirmed = false;
        QCoro::Task<> asking = question.open(confirmed);
        MessageDialog *dialog = TestUtils::waitForDialog();
        ASSERT_NE(dialog, nullptr);
        QPushButton *affirmative = button(dialog, question.affirmative);
        QPushButton *reject = button(dialog, question.reject);
        ASSERT_TRUE(affirmative && reject);
        // Until the buttons are shown the layout may not have placed them, and their positions
        // would say nothing about the order.
        ASSERT_TRUE(TestUtils::waitUntil([&] { return affirmative->isVisible(); }));
        // Both corners are mapped into the dialog, since a widget's own x() is relative to its
        // direct parent.
        const bool first = affirmative->mapTo(dialog, QPoint()).x() < reject->mapTo(dialog, QPoint()).x();
        if (!affirmativeFirst)
            affirmativeFirst = first;
        EXPECT_EQ(first, *affirmativeFirst);
        EXPECT_EQ(affirmative->property("role").toString(),
                  question.destructive ? QStringLiteral("dangerText") : QStringLiteral("text"));
        EXPECT_EQ(reject->property("role").toString(), QStringLiteral("text"));
        // The default moves with the kind of question: the affirmative button when nothing is
        // destroyed, the rejecting one otherwise. Return presses it, so `confirmed` must end up
        // true for "yes and no" and stay false for "destructive confirm".
        EXPECT_EQ(affirmative->isDefault(), !question.destructive);
        EXPECT_EQ(reject->isDefault(), question.destructive);
        QPointer<MessageDialog> guard(dialog);
        QTest::keyClick(dialog, Qt::Key_Return);
        ASSERT_TRUE(TestUtils::waitUntil([&] { return guard.isNull(); }));
        EXPECT_EQ(confirmed, !question.destructive);
    }
}

// `expected` is the index of the pressed button in the list given to ask(), or -1 when the dialog
// ends without a button.
struct AskCase {
    const char *name;
    std::function<void(MessageDialog *)> answer;
    int expected;
};

void PrintTo(const AskCase &c, std::ostream *os)
{
    *os << c.name;
}

class AskTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(AskTest, EndsWithTheButtonPressedOrMinusOne)
{
    // Empty until the coroutine has resumed, so "not answered yet" cannot be taken for a button
    // index or for -1.
    std::optional<int> answer;
    const QList<MessageDialog::Button> buttons{{QStringLiteral("Yes"), QStringLiteral("yesButton")},
                                               {QStringLiteral("No"), QStringLiteral("noButton")}};
    // Everything comes in as a parameter, which the coroutine's frame keeps, while captures would
    // live in the closure. `out` is still a reference, so `answer` must outlive the task.
    auto asking = [](std::optional<int> &out, QList<MessageDialog::Button> choices) -> QCoro::Task<> {
        out = co_await MessageDialog::ask(nullptr, QString::fromLatin1("Sign out"),
                                          QString::fromLatin1("Do you really want to sign-out?"), choices);
    };
    auto running = asking(answer, buttons);
    MessageDialog *dialog = TestUtils::waitForDialog();
    ASSERT_NE(dialog, nullptr);
    GetParam().answer(dialog);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AskTest,
    ::testing::Values(
        AskCase{"Yes", [](MessageDialog *d) { QTest::mouseClick(button(d, "yesButton"), Qt::LeftButton); },
                0},
        AskCase{"No", [](MessageDialog *d) { QTest::mouseClick(button(d, "noButton"), Qt::LeftButton); }, 1},
        AskCase{"Escaped", [](MessageDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, -1}),
    [](const ::testing::TestParamInfo<AskCase> &info) { return std::string(info.param.name); });
