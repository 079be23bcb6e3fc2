/*
 * Checks that errors thrown in a wrapped callback, a spawned task or a guarded call end up as a
 * message at the reporter instead of escaping. The fixture's reporter appends each message to
 * `reported`. The timer-driven tests run the event loop until their effect shows, while the last
 * one calls directly and reads the list at once.
 */
#include "lib/zone/Zone.h"

#include "TestUtils.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct ZoneFixture : ::testing::Test {
    QStringList reported;
    void SetUp() override
    {
        Zone::setReporter([this](const QString &message, const QString &) { reported << message; });
    }
    // The reporter holds `this`, so it is replaced before the fixture is destroyed.
    void TearDown() override { Zone::setReporter({}); }
};

QCoro::Task<> failAfterTimer()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    co_await timer;
    throw std::runtime_error("late failure");
}

} // namespace

TEST_F(ZoneFixture, WrappedCallbackErrorIsReportedAndTheLoopGoesOn)
{
    bool after = false;
    QTimer::singleShot(0, Zone::wrap([] { throw std::runtime_error("boom"); }));
    QTimer::singleShot(5, [&] { after = true; });
    ASSERT_TRUE(TestUtils::waitUntil([&] { return after; }));
    EXPECT_EQ(reported, QStringList{QStringLiteral("boom")});
}

TEST_F(ZoneFixture, SpawnedTaskErrorIsReportedWhenItEnds)
{
    Zone::spawn(failAfterTimer());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported.first(), QStringLiteral("late failure"));
}

TEST_F(ZoneFixture, GuardPassesArgumentsAndSwallowsUnknownThrows)
{
    int sum = 0;
    auto add = Zone::wrap([&](int a, int b) { sum = a + b; });
    add(2, 3);
    EXPECT_EQ(sum, 5);
    // An int carries no message to quote, so a fixed text is expected.
    Zone::guard([] { throw 42; });
    EXPECT_EQ(reported, QStringList{QStringLiteral("unknown error")});
}
