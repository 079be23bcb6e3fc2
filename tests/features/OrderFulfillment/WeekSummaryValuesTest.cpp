// The calendar's value types: the week that holds a day, equality and hash on start, selection and the
// identity of the orders, and the totals read from the count procedure's rows.

#include "features/OrderFulfillment/Model/WeekSummaryCalendarModel.h"

#include <gtest/gtest.h>

namespace {

// Tests the calendar's plain value types directly, with no server, holder or clock: `now` is
// passed in wherever a fallback day is needed. The tests follow a week from its creation through
// comparison, copying and text output to the totals read from JSON rows and looked up by day.
// Expected moments are built by this helper in local time, so the results do not hang on one
// particular time zone.
QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

} // namespace

TEST(WeekSummaryValues, TheWeekOfADayRunsFromItsMondayAlsoAcrossAYearsEnd)
{
    // Covers a midweek day, the Monday itself, the Sunday that closes the week and two weeks
    // spanning New Year. 1 January 2027 is a Friday, so its week starts on 28 December 2026.
    const struct {
        QDate day;
        QDate monday;
    } cases[] = {
        {QDate(2025, 12, 31), QDate(2025, 12, 29)}, {QDate(2025, 12, 29), QDate(2025, 12, 29)},
        {QDate(2026, 1, 1), QDate(2025, 12, 29)},   {QDate(2026, 1, 4), QDate(2025, 12, 29)},
        {QDate(2027, 1, 1), QDate(2026, 12, 28)},
    };
    for (const auto &c : cases) {
        const WeekSummaryCalendarModel week = WeekSummaryCalendarModel::weekHolding(c.day);
        EXPECT_EQ(week.dateWeekStart, c.monday.startOfDay()) << c.day.toString().toStdString();
        EXPECT_EQ(week.dateWeekEnd, c.monday.addDays(6).startOfDay()) << c.day.toString().toStdString();
        EXPECT_FALSE(week.selectedDate);
        // Unset totals mean not yet known, which is different from an empty list.
        EXPECT_FALSE(week.orderTotals);
    }
}

TEST(WeekSummaryValues, ModelsAreEqualOnStartSelectionAndTheSameOrdersObject)
{
    // The copies made from `base` share its orders object, so those that change just the end or
    // the totals still compare equal, and their hashes must agree too.
    const WeekSummaryCalendarModel base = WeekSummaryCalendarModel::empty(at(2025, 12, 29));
    WeekSummaryCalendarModel otherEnd = base;
    otherEnd.dateWeekEnd = at(2030, 1, 1);
    WeekSummaryCalendarModel otherTotals = base;
    otherTotals.orderTotals = QList<WeekSummaryCalendarTotalsModel>{{.id = 1, .totalOrders = 4}};
    for (const WeekSummaryCalendarModel &same : {otherEnd, otherTotals}) {
        EXPECT_EQ(same, base);
        EXPECT_EQ(qHash(same), qHash(base));
    }

    WeekSummaryCalendarModel equalOrders = base;
    // Same contents in a new object: equality goes by the pointer, so this copy differs.
    equalOrders.orders = std::make_shared<WeekSummaryCalendarModel::Orders>(*base.orders);
    WeekSummaryCalendarModel otherSelection = base;
    otherSelection.selectedDate = at(2025, 12, 30);
    WeekSummaryCalendarModel utcStart = base;
    // This is the same instant, and QDateTime itself would call the two equal; the model also
    // tells local time from UTC.
    utcStart.dateWeekStart = base.dateWeekStart.toUTC();
    for (const WeekSummaryCalendarModel &differs : {equalOrders, otherSelection, utcStart})
        EXPECT_NE(differs, base) << differs.toString().toStdString();
}

TEST(WeekSummaryValues, CopyWithAlwaysTakesTheSelectionGiven)
{
    WeekSummaryCalendarModel week = WeekSummaryCalendarModel::empty(at(2025, 12, 29));
    week.selectedDate = at(2025, 12, 30);
    // An empty list that is set, so the copy can be seen to keep it and not turn it into unset.
    week.orderTotals = QList<WeekSummaryCalendarTotalsModel>{};
    // Leaving out the selection clears it, while other omitted fields keep their values. The end
    // is not worked out again: it stays at 4 January although the start is now the 5th.
    const WeekSummaryCalendarModel moved = week.copyWith({.dateWeekStart = at(2026, 1, 5)});
    EXPECT_FALSE(moved.selectedDate);
    EXPECT_EQ(moved.dateWeekEnd, week.dateWeekEnd);
    EXPECT_TRUE(moved.orderTotals);
    EXPECT_EQ(moved.orders, week.orders);
    EXPECT_EQ(moved.toString(),
              QStringLiteral("WeekSummaryCalendarModel(dateWeekStart: 2026-01-05T00:00:00.000, "
                             "selectedDate: null, orders: PaginatedState(items: 0, "
                             "isLoading: true, page: 1, totalCount: 0))"));
    // The JSON form includes the end and the totals, which the text form above leaves out.
    EXPECT_EQ(moved.toJson(),
              QStringLiteral(
                  R"({"dateWeekStart":"2026-01-05T00:00:00.000","dateWeekEnd":"2026-01-04T00:00:00.000",)"
                  R"("selectedDate":null,"orders":{"items":[],"isLoading":true,"isLoadingMore":false,)"
                  R"("hasMore":true,"page":1,"error":null,"totalCount":0},"orderTotals":[]})"));
}

TEST(WeekSummaryValues, TotalsReadWholeCountsAndTheDayInEachForm)
{
    const QDateTime now = at(2025, 12, 31, 10);
    const qint64 millis = at(2025, 12, 30, 7).toMSecsSinceEpoch();
    // Fractions are cut, not rounded: 3.9 reads as 3 and 12.5 as 12. A missing id or count becomes
    // 0. A null or boolean day falls back to `now`, while milliseconds keep their time of day,
    // here 07:00.
    const struct {
        Json row;
        WeekSummaryCalendarTotalsModel read;
    } cases[] = {
        {Json{{"ID", 3.9}, {"CalendarDate", millis}, {"TotalOrders", 12.5}},
         {.id = 3, .calendarDate = at(2025, 12, 30, 7), .totalOrders = 12}},
        {Json{{"ID", 4}, {"CalendarDate", "2025-12-30T00:00:00"}, {"TotalOrders", 2}},
         {.id = 4, .calendarDate = at(2025, 12, 30), .totalOrders = 2}},
        {Json{{"CalendarDate", nullptr}}, {.id = 0, .calendarDate = now, .totalOrders = 0}},
        {Json{{"ID", 5}, {"CalendarDate", true}}, {.id = 5, .calendarDate = now, .totalOrders = 0}},
    };
    for (const auto &c : cases) {
        const WeekSummaryCalendarTotalsModel read = WeekSummaryCalendarTotalsModel::fromMap(c.row, now);
        EXPECT_EQ(read, c.read) << read.toString().toStdString();
        EXPECT_EQ(qHash(read), qHash(c.read));
    }
    // Numbers are not read from text or booleans, and a text day has to parse; "soon" throws where
    // a boolean day would fall back to `now`.
    for (const Json &bad : {Json{{"ID", "3"}}, Json{{"TotalOrders", true}}, Json{{"CalendarDate", "soon"}}})
        EXPECT_THROW(WeekSummaryCalendarTotalsModel::fromMap(bad, now), JsonUtil::JsonReadError)
            << bad.dump();
    // One element that is not an object makes the whole list fail instead of being skipped.
    EXPECT_THROW(WeekSummaryCalendarTotalsModel::fromJsonList(Json::array({1}), now),
                 JsonUtil::JsonReadError);
}

TEST(WeekSummaryValues, ADaysCountIsItsFirstRowAndUnknownWithoutTotals)
{
    WeekSummaryCalendarModel week = WeekSummaryCalendarModel::weekHolding(QDate(2025, 12, 31));
    EXPECT_EQ(week.ordersOn(QDate(2025, 12, 29)), std::nullopt);
    // Rows match by calendar day whatever their time, so 23:00 still counts for the 29th. For the
    // 31st the first row gives 7; the later 9 is neither added nor preferred.
    week.orderTotals = QList<WeekSummaryCalendarTotalsModel>{
        {.id = 1, .calendarDate = at(2025, 12, 29, 23), .totalOrders = 5},
        {.id = 2, .calendarDate = at(2025, 12, 31), .totalOrders = 7},
        {.id = 3, .calendarDate = at(2025, 12, 31, 8), .totalOrders = 9},
    };
    EXPECT_EQ(week.ordersOn(QDate(2025, 12, 29)), 5);
    // With totals present, a day without a row is a known 0, not unknown.
    EXPECT_EQ(week.ordersOn(QDate(2025, 12, 30)), 0);
    EXPECT_EQ(week.ordersOn(QDate(2025, 12, 31)), 7);
}
