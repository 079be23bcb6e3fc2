/*
 * Holds a schedule's recurrence as a value: it is read out of a schedule record, changed by making
 * copies, and written back into a record. Typed numbers have their own checks, which the copying
 * does not run, so values must be checked or clamped before they go in. A new recurrence field has
 * to be added to both directions of the record copy, or edits to it are lost.
 */
#include "PmRecurrenceState.h"

#include <algorithm>

PmRecurrenceState PmRecurrenceState::copyWith(const Changes &changes) const
{
    PmRecurrenceState next = *this;
    next.intervalValue = changes.intervalValue.value_or(intervalValue);
    // An empty list that is given clears the days; only an absent one keeps them.
    next.weekDays = changes.weekDays.value_or(weekDays);
    next.monthDay = changes.monthDay.value_or(monthDay);
    next.yearMonth = changes.yearMonth.value_or(yearMonth);
    next.yearDay = changes.yearDay.value_or(yearDay);
    next.runOnWeekdays = changes.runOnWeekdays.value_or(runOnWeekdays);
    return next;
}

PmRecurrenceState PmRecurrenceState::defaultOf(const QString &type)
{
    PmRecurrenceState state;
    state.type = type;
    return state;
}

PmRecurrenceState PmRecurrenceState::of(const EmPMScheduleModel &schedule)
{
    return PmRecurrenceState{.type = schedule.recurrenceType,
                             .intervalValue = schedule.intervalValue,
                             .weekDays = schedule.weekDays,
                             .monthDay = schedule.monthDay,
                             .yearMonth = schedule.yearMonth,
                             .yearDay = schedule.yearDay,
                             .runOnWeekdays = schedule.runOnWeekdays};
}

EmPMScheduleModel PmRecurrenceState::appliedTo(EmPMScheduleModel schedule) const
{
    schedule.recurrenceType = type;
    schedule.intervalValue = intervalValue;
    schedule.weekDays = weekDays;
    schedule.monthDay = monthDay;
    schedule.yearMonth = yearMonth;
    schedule.yearDay = yearDay;
    schedule.runOnWeekdays = runOnWeekdays;
    return schedule;
}

std::optional<qint64> PmRecurrenceState::readNumber(const QString &text)
{
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    // "0", "-3" and "abc" all give none.
    if (!isNumber || number < 1)
        return std::nullopt;
    return number;
}

std::optional<QString> PmRecurrenceState::intervalError(const QString &text)
{
    const QString digits = text.trimmed();
    // Empty text and anything but digits, such as "-5", gives no error here. No error means only
    // "not too large"; whether the number is usable is for readNumber to say.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool isNumber = false;
    const qint64 number = digits.toLongLong(&isNumber);
    // A failed conversion counts as too large, since digits alone fail when they overflow:
    // 2147483647 passes, 2147483648 is refused, and so is a number of 30 digits.
    if (isNumber && number <= maxInterval)
        return std::nullopt;
    return QStringLiteral("Interval must be between 1 and %1").arg(maxInterval);
}

qint64 PmRecurrenceState::clampDay(qint64 day)
{
    // 0 becomes 1 and 45 becomes 31. The month's length plays no part, so 31 stays 31 for a short
    // month too.
    return std::clamp<qint64>(day, 1, 31);
}
