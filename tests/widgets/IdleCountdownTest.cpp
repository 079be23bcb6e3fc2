/*
 * Checks how the time left until the idle time-out is written and how the countdown label shows
 * it. The tests set the detector's clock to a variable they move by hand, so the remaining time is
 * exact, while the label's updates still arrive in real time. The provider override in SetUp is in
 * place before a label or a read asks for the notifier.
 */
#include "core/session/IdleRemainingTimeProvider.h"
#include "core/session/UserSession.h"
#include "widgets/IdleCountdownWidget.h"

#include "TestUtils.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

struct TextCase {
    milliseconds remaining;
    const char *text;
};
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.remaining.count() << "ms";
}

class IdleRemainingTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(IdleRemainingTextTest, WritesMinutesAndSeconds)
{
    EXPECT_EQ(idleRemainingText(GetParam().remaining), QString::fromUtf8(GetParam().text));
}

// Milliseconds are cut, not rounded: 899999 ms is 899 s, so 14:59. Minutes grow past two digits
// instead of turning into hours: 6000 s gives 100:00.
INSTANTIATE_TEST_SUITE_P(Table, IdleRemainingTextTest,
                         ::testing::Values(TextCase{900s, "15:00"}, TextCase{59s, "00:59"},
                                           TextCase{0s, "00:00"}, TextCase{5999s, "99:59"},
                                           TextCase{6000s, "100:00"}, TextCase{899999ms, "14:59"},
                                           TextCase{999ms, "00:00"}));

struct CountdownFixture : ::testing::Test {
    ProviderContainer container;
    milliseconds fakeNow{5'000'000};
    // Initialised from the container, so it has to be declared after it.
    IdleDetector &detector = container.read(userSessionProvider).idleDetector();

    void SetUp() override
    {
        detector.setClock([this] { return fakeNow; });
        container.overrideProvider(idleRemainingTimeProvider, [this](ProviderContainer &) {
            return std::make_unique<IdleRemainingTimeNotifier>(detector, 10ms);
        });
    }
};

TEST_F(CountdownFixture, ShowsCalculatingThenZeroBeforeAnySignIn)
{
    IdleCountdownWidget label;
    EXPECT_EQ(label.text(), QStringLiteral("Calculating..."));
    EXPECT_TRUE(
        TestUtils::waitUntil([&] { return label.text() == QStringLiteral("Time until idle: 00:00"); }));
}

TEST_F(CountdownFixture, CountsDownTheArmedTimeOut)
{
    // Armed at the present fake time; 1 s later 899 s remain, which reads 14:59.
    detector.initialise(900s);
    fakeNow += 1s;
    IdleCountdownWidget label;
    EXPECT_TRUE(
        TestUtils::waitUntil([&] { return label.text() == QStringLiteral("Time until idle: 14:59"); }));
    fakeNow += 1s;
    EXPECT_TRUE(
        TestUtils::waitUntil([&] { return label.text() == QStringLiteral("Time until idle: 14:58"); }));
}

TEST_F(CountdownFixture, KeepsTickingAfterTheLabelIsGone)
{
    // The clock stands still here, so the full 60 s remain.
    detector.initialise(60s);
    {
        IdleCountdownWidget label;
    }
    auto &state = container.read(idleRemainingTimeProvider);
    EXPECT_TRUE(TestUtils::waitUntil(
        [&] { return state.state().hasValue() && state.state().value() == QStringLiteral("01:00"); }));
}

} // namespace
