#pragma once

#include "EmHolidayModel.h"
#include "EmPMScheduleModel.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <optional>
#include <utility>

// The days on which a schedule falls due within one Monday-to-Sunday week, moved off weekends and
// holidays. All arithmetic is on calendar dates, so a change of the clocks neither shifts a day nor
// moves a count; every result is a local date-time.
class PmScheduleHelper {
public:
    PmScheduleHelper() = delete;

    // The due days of many schedules in one week, each as occurrencesInWeek gives it. Each day of the week
    // is moved to its working day and made a local midnight once for them all: a local midnight asks the
    // time-zone rules, which read their file again each time.
    class Week {
    public:
        Week(const QDateTime &reference, const QList<EmHolidayModel> &holidays);
        QList<QDateTime> occurrences(const EmPMScheduleModel &schedule);

    private:
        QDate m_monday;
        const QList<EmHolidayModel> &m_holidays;
        std::array<std::optional<QDateTime>, 7> m_workingDays;
    };

    // Monday 00:00:00 to Sunday 23:59:59 of the week that holds `reference`.
    static std::pair<QDateTime, QDateTime> currentWeekBounds(const QDateTime &reference);
    // Local midnight of the first day on or after `moment`'s date that is no weekend day and no holiday.
    static QDateTime nextWorkingDay(const QDateTime &moment, const QList<EmHolidayModel> &holidays);
    // The schedule's due days in the week of `reference`, each moved to a working day: one entry per due
    // day in order, equal days kept, a moved day possibly in the following week.
    static QList<QDateTime> occurrencesInWeek(const EmPMScheduleModel &schedule, const QDateTime &reference,
                                              const QList<EmHolidayModel> &holidays);

private:
    // The due days from `from` to `to`, both included, ascending; none after the end date's day.
    static QList<QDate> _rawOccurrences(const EmPMScheduleModel &schedule, const QDate &from,
                                        const QDate &to);
};
