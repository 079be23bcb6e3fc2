// The recurrence engine: which days a schedule falls due in a week, and where they move.

#include "features/EquipmentMaintenance/Model/PmScheduleHelper.h"

#include <QList>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using H = PmScheduleHelper;

// Builds a moment in the local time zone, at midnight unless a time is given. Under LocalZone it
// must be called after the zone is set.
QDateTime at(int year, int month, int day, QTime time = QTime(0, 0))
{
    return QDateTime(QDate(year, month, day), time);
}

// Due days are expected at midnight whatever time the schedule starts. The same date may be listed
// twice, as two due days can move to one working day.
QList<QDateTime> midnights(std::initializer_list<QDate> dates)
{
    QList<QDateTime> days;
    for (const QDate &date : dates)
        days.append(QDateTime(date, QTime(0, 0)));
    return days;
}

EmHolidayModel holiday(int year, int month, int day)
{
    return {.year = year, .month = month, .day = day};
}

// Lies in the week from Monday 5 to Sunday 11 January 2026. The afternoon time makes sure that the
// engine works from the day and not from the hour.
const QDateTime thursday = at(2026, 1, 8, QTime(15, 30));

// Runs a case in another local time zone and puts the machine's back afterwards.
class LocalZone {
public:
    // The TZ variable belongs to the whole process, so only one zone can be in force at a time.
    // Build the object before any date in the test that depends on the zone.
    explicit LocalZone(const char *zone)
    {
        // The value is copied, because the pointer from getenv may no longer hold once setenv has
        // changed the variable.
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ only when told to; without this call the old zone
        // could stay in use.
        tzset();
    }
    ~LocalZone()
    {
        // A variable that was not set before is removed again, as setting it to an empty text
        // would not be the same thing.
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

} // namespace

// Two rows cross the end of a year in either direction, and the last one shows that Sunday's final
// second still belongs to the week it closes. The end is 23:59:59 exactly, with no milliseconds.
TEST(PmScheduleHelper, WeekBoundsRunFromMondayMidnightToSundayLastSecond)
{
    const struct {
        QDateTime reference;
        QDateTime start, end;
    } cases[] = {
        {thursday, at(2026, 1, 5), at(2026, 1, 11, QTime(23, 59, 59))},
        {at(2025, 12, 31, QTime(9, 0)), at(2025, 12, 29), at(2026, 1, 4, QTime(23, 59, 59))},
        {at(2027, 1, 1), at(2026, 12, 28), at(2027, 1, 3, QTime(23, 59, 59))},
        {at(2026, 1, 11, QTime(23, 59, 59)), at(2026, 1, 5), at(2026, 1, 11, QTime(23, 59, 59))},
    };
    for (const auto &c : cases) {
        const auto [start, end] = H::currentWeekBounds(c.reference);
        EXPECT_EQ(start, c.start) << c.reference.toString().toStdString();
        EXPECT_EQ(end, c.end) << c.reference.toString().toStdString();
    }
}

// The days due within the week are found first, then each is moved to the next working day on its
// own. A result can therefore lie after the week or appear twice: a daily schedule is due on
// Saturday 10 and Sunday 11 January, and both become Monday 12. Intervals of 0 and -3 count as 1.
TEST(PmScheduleHelper, DueDaysOfEachRecurrenceMovedOffWeekendsAndHolidays)
{
    const auto daily = [](QDateTime start, qint64 interval = 1) {
        return EmPMScheduleModel{.recurrenceType = "Daily", .startDate = start, .intervalValue = interval};
    };
    // Weeks count from the start date, not from Monday. Starting on Wednesday 7 January with an
    // interval of 2, Monday 12 is 5 days on, still in week 0, and due; Wednesday 14 is 7 days on,
    // in week 1, and not. Wednesday 21 (14 days) and Monday 26 (19 days) fall in week 2 and are
    // due again.
    const auto weekly = [](QList<qint64> days, QDateTime start, qint64 interval = 1) {
        return EmPMScheduleModel{
            .recurrenceType = "Weekly", .startDate = start, .intervalValue = interval, .weekDays = days};
    };
    EmPMScheduleModel ended = daily(at(2026, 1, 1));
    // The end lies in the afternoon of the 7th, and that day is still due.
    ended.endDate = at(2026, 1, 7, QTime(14, 0));
    // Due in January, March, May and July, every second month from the start. 31 May 2025 is a
    // Saturday and moves to Monday 2 June. A month without a 31st has no due day; the date is not
    // pulled back to the 30th or 28th.
    const EmPMScheduleModel monthly31{
        .recurrenceType = "Monthly", .startDate = at(2025, 1, 31), .intervalValue = 2, .monthDay = 31};
    // 2028 is eight years after the start, a multiple of 4, and has a 29 February. In a year
    // without that date nothing is due.
    const EmPMScheduleModel leapDay{.recurrenceType = "Yearly",
                                    .startDate = at(2020, 1, 1),
                                    .intervalValue = 4,
                                    .yearMonth = 2,
                                    .yearDay = 29};
    // With this option Saturday and Sunday are not due at all, so nothing moves to Monday. A
    // holiday still moves its day: Wednesday 7 joins Thursday 8, which then appears twice.
    const EmPMScheduleModel weekdays{
        .recurrenceType = "Daily", .startDate = at(2026, 1, 1), .runOnWeekdays = true};
    const EmPMScheduleModel once{.recurrenceType = "Once", .startDate = at(2026, 1, 10)};

    const struct {
        const char *name;
        EmPMScheduleModel schedule;
        QList<QDateTime> due;
        // Rows that name no holidays or reference run without holidays, in the week of the
        // Thursday above.
        QList<EmHolidayModel> holidays = {};
        QDateTime reference = thursday;
    } cases[] = {
        {"daily", daily(at(2026, 1, 1)),
         midnights({{2026, 1, 5},
                    {2026, 1, 6},
                    {2026, 1, 7},
                    {2026, 1, 8},
                    {2026, 1, 9},
                    {2026, 1, 12},
                    {2026, 1, 12}})},
        {"daily, interval 0", daily(at(2026, 1, 1), 0),
         midnights({{2026, 1, 5},
                    {2026, 1, 6},
                    {2026, 1, 7},
                    {2026, 1, 8},
                    {2026, 1, 9},
                    {2026, 1, 12},
                    {2026, 1, 12}})},
        {"daily, interval -3", daily(at(2026, 1, 1), -3),
         midnights({{2026, 1, 5},
                    {2026, 1, 6},
                    {2026, 1, 7},
                    {2026, 1, 8},
                    {2026, 1, 9},
                    {2026, 1, 12},
                    {2026, 1, 12}})},
        {"weekdays only, holiday Wednesday",
         weekdays,
         midnights({{2026, 1, 5}, {2026, 1, 6}, {2026, 1, 8}, {2026, 1, 8}, {2026, 1, 9}}),
         {holiday(2026, 1, 7)}},
        {"every second day", daily(at(2026, 1, 5), 2),
         midnights({{2026, 1, 5}, {2026, 1, 7}, {2026, 1, 9}, {2026, 1, 12}})},
        {"starting Wednesday", daily(at(2026, 1, 7, QTime(14, 35))),
         midnights({{2026, 1, 7}, {2026, 1, 8}, {2026, 1, 9}, {2026, 1, 12}, {2026, 1, 12}})},
        {"starting after the week", daily(at(2026, 1, 12)), {}},
        {"ended Wednesday afternoon", ended, midnights({{2026, 1, 5}, {2026, 1, 6}, {2026, 1, 7}})},
        {"once on Saturday", once, midnights({{2026, 1, 12}})},
        {"once on Saturday, Monday a holiday", once, midnights({{2026, 1, 13}}), {holiday(2026, 1, 12)}},
        {"once on Wednesday afternoon",
         {.recurrenceType = "Once", .startDate = at(2026, 1, 7, QTime(14, 35))},
         midnights({{2026, 1, 7}})},
        {"once before the week", {.recurrenceType = "Once", .startDate = at(2026, 1, 4)}, {}},
        {"fortnightly Mon and Wed, start week", weekly({1, 3}, at(2026, 1, 7), 2), midnights({{2026, 1, 7}})},
        {"fortnightly Mon and Wed, second week",
         weekly({1, 3}, at(2026, 1, 7), 2),
         midnights({{2026, 1, 12}}),
         {},
         at(2026, 1, 12)},
        {"fortnightly Mon and Wed, third week",
         weekly({1, 3}, at(2026, 1, 7), 2),
         midnights({{2026, 1, 21}}),
         {},
         at(2026, 1, 19)},
        {"fortnightly Mon and Wed, fourth week",
         weekly({1, 3}, at(2026, 1, 7), 2),
         midnights({{2026, 1, 26}}),
         {},
         at(2026, 1, 26)},
        {"Sundays, Monday a holiday",
         weekly({7}, at(2026, 1, 1)),
         midnights({{2026, 1, 13}}),
         {holiday(2026, 1, 12)}},
        {"Sundays", weekly({7, 0, 8}, at(2026, 1, 1)), midnights({{2026, 1, 12}})},
        {"weekly without days", weekly({}, at(2026, 1, 1)), {}},
        {"type in lower case",
         {.recurrenceType = "weekly", .startDate = at(2026, 1, 1), .weekDays = {1, 2, 3}},
         {}},
        {"monthly 31st, start month", monthly31, midnights({{2025, 1, 31}}), {}, at(2025, 1, 29)},
        {"monthly 31st, two months on", monthly31, midnights({{2025, 3, 31}}), {}, at(2025, 3, 31)},
        {"monthly 31st on a Saturday", monthly31, midnights({{2025, 6, 2}}), {}, at(2025, 5, 28)},
        {"monthly 31st, July", monthly31, midnights({{2025, 7, 31}}), {}, at(2025, 7, 31)},
        {"monthly 31st, odd months after", monthly31, {}, {}, at(2025, 8, 31)},
        {"monthly 31st, October", monthly31, {}, {}, at(2025, 10, 31)},
        {"monthly 31st, December", monthly31, {}, {}, at(2025, 12, 31)},
        {"monthly 31st, April has none", monthly31, {}, {}, at(2025, 4, 30)},
        {"monthly 31st, February has none", monthly31, {}, {}, at(2025, 2, 28)},
        {"yearly 29 February, leap year", leapDay, midnights({{2028, 2, 29}}), {}, at(2028, 2, 28)},
        {"yearly 29 February, common year", leapDay, {}, {}, at(2027, 2, 28)},
    };
    // The lists are compared whole, so the order and any repeated day count as well as the dates.
    for (const auto &c : cases)
        EXPECT_EQ(H::occurrencesInWeek(c.schedule, c.reference, c.holidays), c.due) << c.name;
}

// Steps are calendar days, so summer time neither shifts a due day nor the count of days behind it.
TEST(PmScheduleHelper, ClockChangesMoveNoDay)
{
    // Berlin's clocks go forward on Sunday 29 March 2026, which makes that day 23 hours long.
    const LocalZone berlin("Europe/Berlin");
    const auto [start, end] = H::currentWeekBounds(at(2026, 3, 23, QTime(23, 30)));
    EXPECT_EQ(start, at(2026, 3, 23));
    EXPECT_EQ(end, at(2026, 3, 29, QTime(23, 59, 59)));

    // 30 March is 28 calendar days after the start and so due. Counted in elapsed hours it would
    // be an hour short of that, 27 full days, and the whole pattern would shift by one. Sunday 5
    // April is due too and moves to Monday 6.
    const EmPMScheduleModel everySecondDay{
        .recurrenceType = "Daily", .startDate = at(2026, 3, 2), .intervalValue = 2};
    EXPECT_EQ(H::occurrencesInWeek(everySecondDay, at(2026, 3, 30), {}),
              midnights({{2026, 3, 30}, {2026, 4, 1}, {2026, 4, 3}, {2026, 4, 6}}));

    // 1 April is 28 days, four whole weeks, after the start and therefore due. Counting full
    // 24-hour days would give 27, the third week, and skip it.
    const EmPMScheduleModel fortnightly{
        .recurrenceType = "Weekly", .startDate = at(2026, 3, 4), .intervalValue = 2, .weekDays = {3}};
    EXPECT_EQ(H::occurrencesInWeek(fortnightly, at(2026, 3, 16), {}), midnights({{2026, 3, 18}}));
    EXPECT_EQ(H::occurrencesInWeek(fortnightly, at(2026, 3, 23), {}), QList<QDateTime>{});
    EXPECT_EQ(H::occurrencesInWeek(fortnightly, at(2026, 3, 30), {}), midnights({{2026, 4, 1}}));

    EXPECT_EQ(H::nextWorkingDay(at(2026, 3, 28), {}), at(2026, 3, 30));
    // Stepping from Saturday to Monday by adding 48 hours would arrive at 01:00, because an hour
    // is missing on Sunday.
    EXPECT_EQ(H::nextWorkingDay(at(2026, 3, 28), {}).time(), QTime(0, 0));
}

// The generation page's preview reads a whole list through one week: each schedule, asked in any order and
// again, gets what it gets alone, in a week of a clock change with holidays that moved days meet.
TEST(PmScheduleHelper, OneWeekGivesEachScheduleItsOwnDays)
{
    const LocalZone berlin("Europe/Berlin");
    const QDateTime reference = at(2026, 3, 25, QTime(10, 0));
    // The Friday and the following Monday are holidays, one on either side of the weekend with the
    // clock change, so a moved day has to pass all four.
    const QList<EmHolidayModel> holidays{holiday(2026, 3, 27), holiday(2026, 3, 30)};
    EmPMScheduleModel ended{.recurrenceType = "Daily", .startDate = at(2026, 3, 1)};
    ended.endDate = at(2026, 3, 25, QTime(8, 0));
    const QList<EmPMScheduleModel> schedules{
        {.recurrenceType = "Weekly", .startDate = at(2026, 3, 2), .weekDays = {5, 6, 7}},
        {.recurrenceType = "Daily", .startDate = at(2026, 3, 2), .intervalValue = 2},
        {.recurrenceType = "Once", .startDate = at(2026, 3, 28, QTime(9, 0))},
        {.recurrenceType = "Once", .startDate = at(2026, 3, 22)},
        ended,
    };
    // Built once from the reference and the holidays, then asked for each schedule in turn;
    // occurrencesInWeek, which takes everything anew on each call, serves as the yardstick.
    H::Week week(reference, holidays);
    // The second pass asks the same object again, so an answer that changed what it holds would
    // show up. The list is read from the back to show that the order does not matter.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = schedules.size() - 1; i >= 0; --i)
            EXPECT_EQ(week.occurrences(schedules[i]), H::occurrencesInWeek(schedules[i], reference, holidays))
                << "schedule " << i << ", pass " << pass;
    }
    // Friday is a holiday, Saturday and Sunday are the weekend and Monday a holiday: all three on Tuesday.
    EXPECT_EQ(week.occurrences(schedules[0]), midnights({{2026, 3, 31}, {2026, 3, 31}, {2026, 3, 31}}));
    // The 25th is still due although the schedule ended at 08:00 that day, before the reference
    // time of 10:00: the end date counts as a whole day.
    EXPECT_EQ(week.occurrences(ended), midnights({{2026, 3, 23}, {2026, 3, 24}, {2026, 3, 25}}));
}

// A free day can lead to another, so the move must go on until a working day is found: from Friday
// 9, a holiday, past the weekend and the holidays on 12 and 13 to Wednesday 14. The holidays are
// listed out of order on purpose of the lookup. A working day stays, but its time becomes
// midnight.
TEST(PmScheduleHelper, AWorkingDayStaysAndOthersMoveToTheNextOne)
{
    const QList<EmHolidayModel> holidays{holiday(2026, 1, 12), holiday(2026, 1, 13), holiday(2026, 1, 9)};
    const struct {
        QDateTime from, to;
    } cases[] = {
        {at(2026, 1, 8, QTime(15, 30)), at(2026, 1, 8)},
        {at(2026, 1, 9), at(2026, 1, 14)},
        {at(2026, 1, 10, QTime(8, 0)), at(2026, 1, 14)},
        {at(2026, 1, 14), at(2026, 1, 14)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(H::nextWorkingDay(c.from, holidays), c.to) << c.from.toString().toStdString();
}
