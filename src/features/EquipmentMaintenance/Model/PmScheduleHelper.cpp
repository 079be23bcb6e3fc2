#include "PmScheduleHelper.h"

#include "core/utils/CalendarWeek.h"

#include <QTime>

#include <algorithm>

namespace {

// Whether `day` matches the schedule's rule, `start` being the date it counts from.
bool fallsDueOn(const EmPMScheduleModel &schedule, const QDate &start, const QDate &day)
{
    const qint64 interval = std::max<qint64>(schedule.intervalValue, 1);
    const qint64 elapsedDays = start.daysTo(day);
    const QString &type = schedule.recurrenceType;
    if (type == QLatin1String("Daily"))
        return schedule.runOnWeekdays ? day.dayOfWeek() <= 5 : elapsedDays % interval == 0;
    if (type == QLatin1String("Weekly")) {
        // Seven-day blocks counted from the start date itself, not from its week's Monday.
        return schedule.weekDays.contains(day.dayOfWeek()) && (elapsedDays / 7) % interval == 0;
    }
    if (type == QLatin1String("Monthly")) {
        const qint64 months = (day.year() - start.year()) * 12 + (day.month() - start.month());
        // Not clamped: 31 never matches a shorter month.
        return day.day() == schedule.monthDay && months >= 0 && months % interval == 0;
    }
    if (type == QLatin1String("Yearly"))
        return day.month() == schedule.yearMonth && day.day() == schedule.yearDay;
    return false;
}

} // namespace

std::pair<QDateTime, QDateTime> PmScheduleHelper::currentWeekBounds(const QDateTime &reference)
{
    const QDate monday = CalendarWeek::mondayOf(reference.date());
    return {monday.startOfDay(), QDateTime(monday.addDays(6), QTime(23, 59, 59))};
}

QDateTime PmScheduleHelper::nextWorkingDay(const QDateTime &moment, const QList<EmHolidayModel> &holidays)
{
    QDate day = moment.date();
    const auto isHoliday = [&holidays](const QDate &date) {
        return std::any_of(holidays.cbegin(), holidays.cend(),
                           [&date](const EmHolidayModel &holiday) { return holiday.falls(date); });
    };
    while (day.dayOfWeek() > 5 || isHoliday(day))
        day = day.addDays(1);
    return day.startOfDay();
}

QList<QDateTime> PmScheduleHelper::occurrencesInWeek(const EmPMScheduleModel &schedule,
                                                     const QDateTime &reference,
                                                     const QList<EmHolidayModel> &holidays)
{
    const auto [start, end] = currentWeekBounds(reference);
    QList<QDateTime> days = _rawOccurrences(schedule, start, end);
    for (QDateTime &day : days)
        day = nextWorkingDay(day, holidays);
    return days;
}

QList<QDateTime> PmScheduleHelper::_rawOccurrences(const EmPMScheduleModel &schedule, const QDateTime &from,
                                                   const QDateTime &to)
{
    const QDate start = schedule.startDate.date();
    QDate last = to.date();
    if (schedule.endDate)
        last = std::min(last, schedule.endDate->date());
    QList<QDateTime> days;
    if (schedule.recurrenceType == QLatin1String("Once")) {
        if (start.startOfDay() >= from && start <= last)
            days.append(start.startOfDay());
        return days;
    }
    const QDate first = std::max(from.date(), start);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (fallsDueOn(schedule, start, day))
            days.append(day.startOfDay());
    }
    return days;
}
