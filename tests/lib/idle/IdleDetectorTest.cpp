/*
 * Checks the countdown to idleness, what counts as user activity, and the expiry signal. The
 * remaining time is worked out from a fake clock that the tests move by hand, while the detector's
 * own timer runs in real time and consults that clock when it fires. A test of the signal
 * therefore moves the clock first and then lets the event loop run. The fixture sets the clock
 * before arming, since a period is measured from the moment of initialise().
 */
#include "lib/idle/IdleDetector.h"
#include "lib/idle/IdleService.h"

#include "TestUtils.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// Each test drives a detector of its own with a clock of its own.
struct IdleDetectorFixture : ::testing::Test {
    milliseconds fakeNow{1'000'000};
    int callbacks = 0;
    QWidget window;
    // Declared last and so destroyed first, while the clock value and the counter its lambdas use
    // still exist.
    IdleDetector detector;

    void SetUp() override
    {
        detector.setClock([this] { return fakeNow; });
        QObject::connect(&detector, &IdleDetector::expired, [this] { ++callbacks; });
        window.setObjectName(QStringLiteral("window"));
        window.resize(200, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void arm(milliseconds timeout) { detector.initialise(timeout); }
};

TEST_F(IdleDetectorFixture, RemainingTimeFollowsTheClockAndNeverGoesBelowZero)
{
    EXPECT_EQ(detector.remainingTime(), 0ms) << "nothing before the first initialisation";
    arm(900s);
    EXPECT_EQ(detector.remainingTime(), 900s);
    fakeNow += 1500ms;
    EXPECT_EQ(detector.remainingTime(), 898500ms);
    // 898.5 s were left, so 2000 s more would give -1101.5 s; the result stops at 0.
    fakeNow += 2000s;
    EXPECT_EQ(detector.remainingTime(), 0ms);
    arm(0s);
    EXPECT_EQ(detector.remainingTime(), 0ms);
}

using InputEvent = std::function<void(QWidget &)>;
struct InputCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    InputEvent send;
};

class IdleInputTest : public IdleDetectorFixture, public ::testing::WithParamInterface<InputCase> {};

TEST_P(IdleInputTest, InputRestartsTheFullPeriod)
{
    arm(60s);
    fakeNow += 30s;
    GetParam().send(window);
    EXPECT_EQ(detector.remainingTime(), 60s);
}

// Pausing does not stop the countdown: after 30 of 60 s, 30 s are left and the input has not
// brought them back to 60. It is resume() that starts a full period.
TEST_P(IdleInputTest, InputIsIgnoredWhilePausedAndResumeRestarts)
{
    arm(60s);
    detector.pause();
    fakeNow += 30s;
    GetParam().send(window);
    EXPECT_EQ(detector.remainingTime(), 30s);
    detector.resume();
    EXPECT_EQ(detector.remainingTime(), 60s);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IdleInputTest,
    // Qt drops a move to where the pointer already is, which may be where an earlier case left it: of two
    // moves to different points, at least one is a move.
    ::testing::Values(InputCase{"MouseMoveWithoutButton",
                                [](QWidget &w) {
                                    QTest::mouseMove(&w, QPoint(50, 60));
                                    QTest::mouseMove(&w, QPoint(60, 50));
                                }},
                      InputCase{"Click", [](QWidget &w) { QTest::mouseClick(&w, Qt::LeftButton); }},
                      InputCase{"KeyPress", [](QWidget &w) { QTest::keyClick(&w, Qt::Key_A); }},
                      InputCase{"ReturnToForeground",
                                [](QWidget &) {
                                    // Counts as activity although it is sent by the program: the
                                    // change to the active state is what matters here, unlike for
                                    // a key press.
                                    QApplicationStateChangeEvent event(Qt::ApplicationActive);
                                    QCoreApplication::sendEvent(qApp, &event);
                                }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IdleDetectorFixture, ProgrammaticEventsAreNotActivity)
{
    arm(60s);
    fakeNow += 30s;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &key); // not spontaneous: no user behind it
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &inactive);
    EXPECT_EQ(detector.remainingTime(), 30s);
}

TEST_F(IdleDetectorFixture, CallsBackOnceWhenAWholePeriodPassesWithoutInput)
{
    arm(20ms);
    // Moved past the 20 ms period before the real timer fires. If the clock stood still, the timer
    // would find time left and wait again.
    fakeNow += 30ms;
    ASSERT_TRUE(TestUtils::waitUntil([&] { return callbacks == 1; }));
    EXPECT_TRUE(detector.isIdle());
    fakeNow += 1s;
    // Three periods long: once expired, the detector stays idle until there is input, however far
    // the clock moves on.
    QTest::qWait(60);
    EXPECT_EQ(callbacks, 1) << "no new period without activity";

    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_FALSE(detector.isIdle());
    fakeNow += 30ms;
    ASSERT_TRUE(TestUtils::waitUntil([&] { return callbacks == 2; }));
}

// Each round adds 15 ms, less than the period of 20, and the move then starts a new one. Without
// these restarts the five rounds would add up to 75 ms and expire. The pointer goes to a new place
// each time, because Qt drops a move that changes nothing.
TEST_F(IdleDetectorFixture, InputKeepsThePeriodGoing)
{
    arm(20ms);
    for (int i = 0; i < 5; ++i) {
        fakeNow += 15ms;
        QTest::mouseMove(&window, QPoint(10 + i, 10));
        QTest::qWait(30); // the real timer runs out several times meanwhile
    }
    EXPECT_EQ(callbacks, 0);
    fakeNow += 20ms;
    ASSERT_TRUE(TestUtils::waitUntil([&] { return callbacks == 1; }));
}

TEST_F(IdleDetectorFixture, PauseStopsTheCallback)
{
    arm(20ms);
    detector.pause();
    fakeNow += 1s;
    QTest::qWait(60);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(detector.remainingTime(), 0ms) << "the time keeps running out while paused";
}

// A time-out beyond what one timer can wait (about 24.9 days) is waited out in steps against the clock.
TEST_F(IdleDetectorFixture, ThirtyDaysAreHonoured)
{
    using days = std::chrono::duration<qint64, std::ratio<86400>>;
    // Shortens the single wait from a day to 20 ms, so that the stepping can be watched in real
    // time.
    detector.setLongestTimerStep(20ms);
    arm(days(30));
    EXPECT_GT(detector.pendingTimerInterval(), 0ms) << "the timer is armed";
    EXPECT_EQ(detector.remainingTime(), days(30));
    // One second short of the end: the timer keeps firing but may not report expiry yet.
    fakeNow += days(30) - 1s;
    QTest::qWait(60); // the timer runs out several times and re-arms for what is left
    EXPECT_EQ(callbacks, 0);
    EXPECT_GT(detector.pendingTimerInterval(), 0ms);
    fakeNow += 1s;
    ASSERT_TRUE(TestUtils::waitUntil([&] { return callbacks == 1; }));
}

TEST(IdleDetectorLongTimeout, ADayIsTheLongestSingleWait)
{
    using days = std::chrono::duration<qint64, std::ratio<86400>>;
    IdleDetector detector;
    detector.initialise(days(30));
    EXPECT_EQ(detector.pendingTimerInterval(), std::chrono::hours(24));
}

// The service keeps its own time of last interaction. Registering one must not restart the
// detector's period, so 50 of the 60 s are left.
TEST_F(IdleDetectorFixture, RegisterInteractionLeavesTheDetectorAlone)
{
    IdleService service;
    arm(60s);
    fakeNow += 10s;
    const QDateTime before = service.lastInteraction();
    service.registerInteraction();
    EXPECT_GE(service.lastInteraction(), before);
    EXPECT_EQ(detector.remainingTime(), 50s);
}

} // namespace
