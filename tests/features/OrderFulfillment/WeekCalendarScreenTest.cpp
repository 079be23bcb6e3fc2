// The week calendar as a user sees and drives it, against the stand-in with the run's clock pinned to
// Wednesday 31 December 2025: the reports to its owner, the cards' counts, widths and names, the keyboard.

#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/WidgetWeekSummaryCalendar.h"
#include "features/OrderFulfillment/Presentation/WeekDayCardsModel.h"

#include <QListView>
#include <QTest>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

// Drives the calendar widget through clicks, keys and buttons, and checks what comes out through
// its report callback, its card list and the requests recorded by the simulated gateway. The
// fixture pins the clock before a test builds the widget. open() then builds it, shows it and
// waits for its first report, so it has to run before the helpers that reach into the widget. Each
// open() also empties the shared report list, which lets the table-driven tests build one calendar
// after another.
const QString CountCall = QStringLiteral("dbo.sp_bhg_order_count_calendar_widget");
const QDate Wednesday(2025, 12, 31);
const QDateTime Now(Wednesday, QTime(10, 0));
// The widget reports a week by the local midnight of its Monday, hence startOfDay() and not a bare
// date.
const QDateTime Monday = QDate(2025, 12, 29).startOfDay();

using Report = std::pair<std::optional<QDateTime>, std::optional<QDateTime>>;

class WeekCalendarScreen : public ClientFixture {
protected:
    void SetUp() override
    {
        storeServer();
        container.read(runClockProvider).pin(Now);
    }

    // The calendar at `width`, shown, with its first week on show.
    void open(ScreenSize size, int width)
    {
        // Reports left by an earlier calendar would satisfy the wait below at once, before the new
        // one had said anything.
        reports.clear();
        calendar = std::make_unique<WidgetWeekSummaryCalendar>(size, [this](auto start, auto selected) {
            reports.push_back({start, selected});
        });
        calendar->resize(width, calendar->sizeHint().height());
        calendar->show();
        ASSERT_TRUE(waitUntil([&] { return !reports.empty(); }));
    }
    QListView *days() { return calendar->findChild<QListView *>(QStringLiteral("calendarDays")); }
    // Rows run from Monday at 0 to Sunday at 6, so in the opening week card(4) is Friday 2
    // January.
    QModelIndex card(int day) { return days()->model()->index(day, 0); }
    // Asks the delegate for its strings under the calendar's present look, so the wording can be
    // checked without reading pixels.
    QStringList cardTexts(int day) { return WeekDayCardDelegate::texts(card(day), calendar->look()); }
    // The texts come as date, day name, count and, where the card has room, the word "orders". The
    // count is therefore at index 2 in the short and the long form alike.
    QString count(int day) { return cardTexts(day).at(2); }
    void tap(int day)
    {
        // Seven cards of 80 pixels need 560, more than a calendar 484 wide can show, so a later
        // card may lie outside the viewport, where a click on its centre would miss.
        days()->scrollTo(card(day));
        QTest::mouseClick(days()->viewport(), Qt::LeftButton, {}, days()->visualRect(card(day)).center());
    }
    void press(const char *button) { calendar->findChild<QToolButton *>(QLatin1String(button))->click(); }
    std::unique_ptr<WidgetWeekSummaryCalendar> calendar;
    std::vector<Report> reports;
};

} // namespace

TEST_F(WeekCalendarScreen, TappingADaySelectsItAndTappingAgainClearsItWithoutAServerCall)
{
    open(ScreenSize::mobile, 484);
    EXPECT_EQ(reports, (std::vector<Report>{{Monday, std::nullopt}}));
    // Drops the request that fetched the first week, so the last check sees just what the taps
    // caused.
    sim.clearRequests();
    tap(1);
    tap(1);
    // Comparing the whole list also rules out extra reports between the two taps.
    EXPECT_EQ(reports, (std::vector<Report>{{Monday, std::nullopt},
                                            {Monday, QDate(2025, 12, 30).startOfDay()},
                                            {Monday, std::nullopt}}));
    EXPECT_TRUE(sim.requests().isEmpty());
}

TEST_F(WeekCalendarScreen, TodaySelectsTodayAndKeepsItAfterTheFetch)
{
    open(ScreenSize::desktop, 1400);
    // Selects Friday first, so that Today has a different selection to replace.
    tap(4);
    ASSERT_EQ(reports.back(), (Report{Monday, QDate(2026, 1, 2).startOfDay()}));
    press("calendarToday");
    // Today reports the pinned moment itself, 10:00, whereas a tapped card reports the midnight
    // that starts its day.
    ASSERT_TRUE(waitUntil([&] { return reports.back() == Report{Monday, Now} && days()->isVisible(); }));
    EXPECT_TRUE(card(2).data(WeekDayCardsModel::SelectedRole).toBool());
    // Today's card takes the focus.
    EXPECT_TRUE(waitUntil([&] { return days()->currentIndex().row() == 2 && calendar->focusWidget() == days(); }));
}

TEST_F(WeekCalendarScreen, CardsShowTheFirstRowOfTheirDayAndADashWhenTheWeeksCountsFailed)
{
    const qint64 tuesdayMillis = QDate(2025, 12, 30).startOfDay().toMSecsSinceEpoch();
    // The day arrives as a date with time, as epoch milliseconds and as a bare date. Wednesday has
    // three candidates: 7, then 9 at 08:00, then the undated 2. The first in row order wins, so
    // the card shows 7, not 9 or the sum 18.
    const Json rows =
        Json::array({Json{{"ID", 1}, {"CalendarDate", "2025-12-29T00:00:00"}, {"TotalOrders", 4}},
                     Json{{"ID", 2}, {"CalendarDate", tuesdayMillis}, {"TotalOrders", 6}},
                     Json{{"ID", 3}, {"CalendarDate", "2025-12-31"}, {"TotalOrders", 7}},
                     Json{{"ID", 4}, {"CalendarDate", "2025-12-31T08:00:00"}, {"TotalOrders", 9}},
                     Json{{"ID", 5}, {"TotalOrders", 2}}});
    sim.setFault(CountCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(rows)));
    open(ScreenSize::desktop, 1400);
    QStringList counts;
    for (int day = 0; day < 7; ++day)
        counts << count(day);
    // The row without a day counts for today, after today's own row.
    EXPECT_EQ(counts, (QStringList{"4", "6", "7", "0", "0", "0", "0"}));

    sim.setFault(CountCall, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("down"))));
    // The move must add at least two reports: index `before` is the loading state with the old
    // week, and the last one is the new week.
    const size_t before = reports.size();
    press("calendarNextWeek");
    ASSERT_TRUE(waitUntil([&] { return reports.size() > before + 1; }));
    EXPECT_EQ(reports[before], (Report{Monday, std::nullopt})); // the loading state, still the week left
    EXPECT_EQ(reports.back(), (Report{QDate(2026, 1, 5).startOfDay(), std::nullopt}));
    // A dash means the count is unknown, which has to stay distinct from the 0 of a day that has
    // no row in a good reply.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(count(day), QStringLiteral("—")) << day;
    EXPECT_EQ(sentTexts(sim, CountCall).back(),
              QStringLiteral(R"({"dateWeekStart":"2026-01-05","dateWeekEnd":"2026-01-11"})"));
}

TEST_F(WeekCalendarScreen, CardWidthsAndNamesFollowTheLayoutClass)
{
    // The mobile widths fit (width - 84) / 5: 484 gives 80 and 599 gives 103. At 250 that would be
    // about 33, but 44 is expected, so narrow cards stop shrinking. "orders" appears at 80 and is
    // gone at 78.
    const struct {
        ScreenSize size;
        int width;
        int cardWidth;
        QStringList monday;
    } cases[] = {
        {ScreenSize::mobile, 484, 80, {"Dec 29", "Mon", "0", "orders"}},
        {ScreenSize::mobile, 474, 78, {"Dec 29", "Mon", "0"}},
        {ScreenSize::mobile, 599, 103, {"Dec 29", "Mon", "0", "orders"}},
        {ScreenSize::mobile, 250, 44, {"Dec 29", "Mon", "0"}},
        {ScreenSize::mobile, 834, 150, {"Dec 29", "Mon", "0", "orders"}},
        {ScreenSize::desktop, 1400, 300, {"December 29", "Monday", "0", "orders"}},
        {ScreenSize::tabletPortrait, 700, 200, {"December 29", "Monday", "0", "orders"}},
    };
    // An empty but successful reply makes the counts a known 0; a failed one would put a dash in
    // the expected texts.
    sim.setFault(CountCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    for (const auto &c : cases) {
        open(c.size, c.width);
        EXPECT_EQ(days()->visualRect(card(0)).width(), c.cardWidth) << c.width;
        EXPECT_EQ(cardTexts(0), c.monday) << c.width;
        // open() constructs the next calendar before the assignment would destroy this one, and
        // until then the old one could still report into the freshly emptied list.
        calendar.reset();
    }
}

TEST_F(WeekCalendarScreen, NamesAndWidthsFollowAWidthChangeBothWays)
{
    // Going to mobile at 420 gives (420 - 84) / 5 = 67.2, so 67, which is too narrow for "orders"
    // and switches to short names.
    const struct {
        ScreenSize made, changed;
        int madeWidth, width, cardWidth;
        QStringList thursday;
    } cases[] = {
        {ScreenSize::mobile, ScreenSize::desktop, 484, 1280, 300, {"January 1", "Thursday", "0", "orders"}},
        {ScreenSize::desktop, ScreenSize::mobile, 1280, 420, 67, {"Jan 1", "Thu", "0"}},
        {ScreenSize::tabletLandscape, ScreenSize::tabletPortrait, 1000, 800, 200,
         {"January 1", "Thursday", "0", "orders"}},
    };
    sim.setFault(CountCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    for (const auto &c : cases) {
        open(c.made, c.madeWidth);
        // Width and layout class are set separately, so the expected result holds only once both
        // have taken effect.
        calendar->resize(c.width, calendar->height());
        calendar->setScreenSize(c.changed);
        // The view lays its cards out again on a later turn.
        EXPECT_TRUE(waitUntil([&] { return days()->visualRect(card(3)).width() == c.cardWidth; })) << c.width;
        EXPECT_EQ(cardTexts(3), c.thursday) << c.width;
        calendar.reset();
    }
}

TEST_F(WeekCalendarScreen, ArrowKeysMoveBetweenCardsAndEnterSelects)
{
    open(ScreenSize::mobile, 484);
    days()->setFocus();
    days()->setCurrentIndex(card(0));
    // Six steps from row 0 end on row 6, the last card; the step left then makes Saturday, row 5,
    // current.
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(days(), Qt::Key_Right);
    EXPECT_EQ(days()->currentIndex().row(), 6);
    QTest::keyClick(days(), Qt::Key_Left);
    // The day Return picks is ringed.
    auto *ring = days()->viewport()->findChild<QWidget *>(QStringLiteral("currentItemRing"));
    // Testing `ring` first turns a missing ring widget into a failed wait instead of a null
    // dereference.
    ASSERT_TRUE(waitUntil([&] {
        return ring && ring->isVisible() && ring->geometry().intersects(days()->visualRect(card(5)));
    }));
    QTest::keyClick(days(), Qt::Key_Return);
    EXPECT_EQ(reports.back(), (Report{Monday, QDate(2026, 1, 3).startOfDay()}));
    // Saturday was brought into view.
    EXPECT_TRUE(waitUntil([&] { return days()->viewport()->rect().contains(days()->visualRect(card(5))); }));
}
