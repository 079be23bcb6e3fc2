// The calendar holder against the stand-in with the run's clock pinned: the first week, moves by whole
// calendar weeks (also over a clock change), selection, today, failed counts and numbered moves.

#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "LocalZone.h"
#include "TestUtils.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryCalendar.h"

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Exercises the state holder behind the calendar without a widget, awaiting its moves and reading
// the week from its state. openOn() pins the clock, then watches the provider and waits until the
// first week has loaded, so it must precede the other helpers. Replies are shaped through faults
// on the count procedure, and the recorded request bodies show which weeks were asked for.
const QString CountCall = QStringLiteral("dbo.sp_bhg_order_count_calendar_widget");

// Builds the exact body text, so key order and the date-only form are part of what is compared.
QString weekSent(const char *start, const char *end)
{
    return QStringLiteral(R"({"dateWeekStart":"%1","dateWeekEnd":"%2"})")
        .arg(QLatin1String(start), QLatin1String(end));
}

class WeekSummaryCalendar : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    // Opens the calendar's holder on `day` (10:00) and waits for its first week.
    void openOn(const QDate &day)
    {
        // The clock has to be pinned before the holder is created, because the first week is taken
        // from it.
        container.read(runClockProvider).pin(QDateTime(day, QTime(10, 0)));
        holder = container.watch(widgetPWeekSummaryCalendarProvider);
        ASSERT_TRUE(waitUntil([&] { return !holder->state().isLoading(); }));
    }
    // Looks the state up on each call, so checks made after a move see the new week.
    const WeekSummaryCalendarModel &week() { return holder->state().value(); }
    QDate start() { return week().dateWeekStart.date(); }

    Watch<WidgetPWeekSummaryCalendar> holder;
};

} // namespace

TEST_F(WeekSummaryCalendar, OpensOnTheWeekOfTodayAndMovesByWholeWeeks)
{
    openOn(QDate(2025, 12, 31));
    EXPECT_EQ(week().dateWeekStart, QDate(2025, 12, 29).startOfDay());
    // The end is the midnight that starts Sunday, not the last moment of the week.
    EXPECT_EQ(week().dateWeekEnd, QDate(2026, 1, 4).startOfDay());
    EXPECT_FALSE(week().selectedDate);

    await(holder->next());
    EXPECT_EQ(start(), QDate(2026, 1, 5));
    EXPECT_EQ(week().dateWeekEnd.date(), QDate(2026, 1, 11));
    await(holder->previous());
    EXPECT_EQ(start(), QDate(2025, 12, 29));
    // Returning to a week already seen asks the server again, hence three requests for two
    // different weeks.
    EXPECT_EQ(sentTexts(sim, CountCall),
              (QStringList{weekSent("2025-12-29", "2026-01-04"), weekSent("2026-01-05", "2026-01-11"),
                           weekSent("2025-12-29", "2026-01-04")}));
}

TEST_F(WeekSummaryCalendar, MovesOverAClockChangeLandOnTheNextMonday)
{
    LocalZone berlin("Europe/Berlin");
    // Clocks go back on 25 October 2026, so that week lasts 169 hours: adding 168 to Monday the
    // 19th would land on Sunday at 23:00. The week of 23 March has 167, so stepping back 168 hours
    // from the 30th would land on Sunday the 22nd at 23:00.
    const struct {
        QDate today;
        bool forward;
        QDate monday;
    } cases[] = {{QDate(2026, 10, 21), true, QDate(2026, 10, 26)},
                 {QDate(2026, 4, 1), false, QDate(2026, 3, 23)}};
    for (const auto &c : cases) {
        openOn(c.today);
        await(c.forward ? holder->next() : holder->previous());
        EXPECT_EQ(week().dateWeekStart, c.monday.startOfDay()) << c.today.toString().toStdString();
        EXPECT_EQ(week().dateWeekEnd, c.monday.addDays(6).startOfDay());
        holder.reset();
        // Until the provider is gone, the next openOn() could be handed the old holder, still on
        // the previous case's week.
        ASSERT_TRUE(waitUntil([&] { return !container.exists(widgetPWeekSummaryCalendarProvider); }));
    }
}

TEST_F(WeekSummaryCalendar, ADayIsSelectedAndClearedWithoutAServerCallAndTodaySelectsToday)
{
    openOn(QDate(2025, 12, 31));
    sim.clearRequests();
    // The time of day is dropped: 15:00 is stored as midnight, which is why passing midnight of
    // the same day next counts as the same selection and clears it.
    holder->updateDateSelected(QDateTime(QDate(2025, 12, 30), QTime(15, 0)));
    EXPECT_EQ(week().selectedDate, QDate(2025, 12, 30).startOfDay());
    holder->updateDateSelected(QDate(2025, 12, 30).startOfDay());
    EXPECT_FALSE(week().selectedDate);
    EXPECT_TRUE(sim.requests().isEmpty());

    holder->updateDateSelected(QDate(2026, 1, 2).startOfDay());
    await(holder->today());
    // Unlike a day passed to updateDateSelected(), today keeps its time, the pinned 10:00.
    EXPECT_EQ(week().selectedDate, QDateTime(QDate(2025, 12, 31), QTime(10, 0)));
    EXPECT_EQ(start(), QDate(2025, 12, 29));
}

TEST_F(WeekSummaryCalendar, AFailedCountLeavesTheNewWeekWithUnknownCounts)
{
    sim.setFault(CountCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array(
                                {Json{{"ID", 1}, {"CalendarDate", "2025-12-29"}, {"TotalOrders", 3}}}))));
    openOn(QDate(2025, 12, 31));
    EXPECT_EQ(week().ordersOn(QDate(2025, 12, 29)), 3);
    EXPECT_EQ(week().ordersOn(QDate(2025, 12, 30)), 0);

    // The two failures differ in kind: the server refuses, or it answers with a row that is a bare
    // number and cannot be read as an object.
    for (const Json &reply :
         {ApiEnvelope::refusal(0, QStringLiteral("down")), ApiEnvelope::rows(Json::array({1}))}) {
        sim.setFault(CountCall, GatewaySim::Fault::forcedReply(reply));
        await(holder->next());
        // A failed count is no error of the holder: the week still moves, and just its totals stay
        // unset.
        EXPECT_FALSE(holder->state().hasError());
        EXPECT_FALSE(week().orderTotals) << start().toString().toStdString();
        EXPECT_EQ(week().ordersOn(start()), std::nullopt);
    }
    // Two moves from 29 December pass 5 January and reach the 12th, so neither failure held the
    // calendar back.
    EXPECT_EQ(start(), QDate(2026, 1, 12));
}

TEST_F(WeekSummaryCalendar, TheNewestMoveDecidesTheWeekWhenRepliesComeInReverse)
{
    openOn(QDate(2025, 12, 31));
    sim.clearRequests();
    sim.setFault(CountCall, GatewaySim::Fault::delay(400));
    QCoro::Task<> older = holder->next();
    // The first request must have gone out under the delay before the fault is cleared; otherwise
    // it might be answered quickly and the replies would not cross.
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, CountCall).size() == 1; }));
    sim.clearFault(CountCall);
    // Starts from the week carried by the loading state, the one being left.
    await(holder->previous());
    EXPECT_FALSE(holder->state().isLoading());
    // Lets the late reply arrive. It belongs to 5 January and must neither replace the week of 22
    // December nor bring back the loading state.
    await(std::move(older));
    EXPECT_FALSE(holder->state().isLoading());
    EXPECT_EQ(start(), QDate(2025, 12, 22));
}
