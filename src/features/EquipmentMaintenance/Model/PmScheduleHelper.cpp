/*
 * Works out on which days of one Monday-to-Sunday week a schedule falls due and moves each of them
 * to a working day. The raw due dates come first, from the recurrence rule and the start and end
 * dates; only then are weekends and holidays skipped. A Week object remembers the working day
 * found for each weekday, so one object can serve many schedules of the same week cheaply. The
 * static call for a single schedule goes through a temporary Week and gives the same result.
 */
#include "PmScheduleHelper.h"

#include "core/utils/CalendarWeek.h"

#include <QTime>

#include <algorithm>

namespace {

// Whether `day` matches the schedule's rule, `start` being the date it counts from.
bool fallsDueOn(const EmPMScheduleModel &schedule, const QDate &start, const QDate &day)
{
    // Keeps the divisor of the remainders below at 1 or more; a stored 0 would otherwise divide by
    // zero.
    const qint64 interval = std::max<qint64>(schedule.intervalValue, 1);
    // Not negative here, because _rawOccurrences never asks about a day before the start.
    const qint64 elapsedDays = start.daysTo(day);
    const QString &type = schedule.recurrenceType;
    // Qt numbers the days from 1 for Monday to 7 for Sunday, so up to 5 means Monday to Friday;
    // the interval plays no part in that case.
    if (type == QLatin1String("Daily"))
        return schedule.runOnWeekdays ? day.dayOfWeek() <= 5 : elapsedDays % interval == 0;
    if (type == QLatin1String("Weekly")) {
        // Seven-day blocks counted from the start date itself, not from its week's Monday.
        return schedule.weekDays.contains(day.dayOfWeek()) && (elapsedDays / 7) % interval == 0;
    }
    if (type == QLatin1String("Monthly")) {
        // From November 2024 to February 2025 this is 12 + (2 - 11) = 3, so an interval of 3
        // matches.
        const qint64 months = (day.year() - start.year()) * 12 + (day.month() - start.month());
        // Not clamped: 31 never matches a shorter month.
        return day.day() == schedule.monthDay && months >= 0 && months % interval == 0;
    }
    if (type == QLatin1String("Yearly"))
        return day.month() == schedule.yearMonth && day.day() == schedule.yearDay;
    return false;
}

// The first day on or after `day` that is no weekend day and no holiday.
QDate workingDayFrom(QDate day, const QList<EmHolidayModel> &holidays)
{
    const auto isHoliday = [&holidays](const QDate &date) {
        return std::any_of(holidays.cbegin(), holidays.cend(),
                           [&date](const EmHolidayModel &holiday) { return holiday.falls(date); });
    };
    // Both tests run again after each step: a Friday holiday leads over Saturday and Sunday to
    // Monday, and on to Tuesday if Monday is a holiday too.
    while (day.dayOfWeek() > 5 || isHoliday(day))
        day = day.addDays(1);
    return day;
}

} // namespace

std::pair<QDateTime, QDateTime> PmScheduleHelper::currentWeekBounds(const QDateTime &reference)
{
    const QDate monday = CalendarWeek::mondayOf(reference.date());
    return {monday.startOfDay(), QDateTime(monday.addDays(6), QTime(23, 59, 59))};
}

QDateTime PmScheduleHelper::nextWorkingDay(const QDateTime &moment, const QList<EmHolidayModel> &holidays)
{
    return workingDayFrom(moment.date(), holidays).startOfDay();
}

QList<QDateTime> PmScheduleHelper::occurrencesInWeek(const EmPMScheduleModel &schedule,
                                                     const QDateTime &reference,
                                                     const QList<EmHolidayModel> &holidays)
{
    return Week(reference, holidays).occurrences(schedule);
}

PmScheduleHelper::Week::Week(const QDateTime &reference, const QList<EmHolidayModel> &holidays)
    : m_monday(currentWeekBounds(reference).first.date()), m_holidays(holidays)
{
}

QList<QDateTime> PmScheduleHelper::Week::occurrences(const EmPMScheduleModel &schedule)
{
    QList<QDateTime> days;
    for (const QDate &due : _rawOccurrences(schedule, m_monday, m_monday.addDays(6))) {
        // The raw dates lie between Monday and Sunday of this week, so the index stays within 0 to
        // 6.
        std::optional<QDateTime> &working = m_workingDays[std::size_t(m_monday.daysTo(due))];
        if (!working)
            working = workingDayFrom(due, m_holidays).startOfDay();
        // Saturday and Sunday can both move to the same Monday, which then appears twice.
        days.append(*working);
    }
    return days;
}

QList<QDate> PmScheduleHelper::_rawOccurrences(const EmPMScheduleModel &schedule, const QDate &from,
                                               const QDate &to)
{
    const QDate start = schedule.startDate.date();
    QDate last = to;
    // The end date limits the raw due day, not the moved one: a schedule ending on a Saturday can
    // still give the Monday after.
    if (schedule.endDate)
        last = std::min(last, schedule.endDate->date());
    QList<QDate> days;
    if (schedule.recurrenceType == QLatin1String("Once")) {
        if (start >= from && start <= last)
            days.append(start);
        return days;
    }
    // Starting no earlier than the start date keeps the elapsed days from going negative; a start
    // after the last day leaves the loop empty.
    for (QDate day = std::max(from, start); day <= last; day = day.addDays(1)) {
        if (fallsDueOn(schedule, start, day))
            days.append(day);
    }
    return days;
}
