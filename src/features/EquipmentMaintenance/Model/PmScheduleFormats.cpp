/*
 * Turns a schedule's numbers and stored words into the short labels and the colour shown for it.
 * The summary picks its wording from the recurrence type, then puts it together from the
 * file-local helpers for intervals, weekday names and month names, and from the ordinal helper for
 * the day of the month. Nothing here keeps state, and odd input falls back to a default or is left
 * out instead of failing.
 */
#include "PmScheduleFormats.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString middleDot = QStringLiteral(" \u00B7 ");

// "Mon, Fri" in the order stored; numbers outside 1..7 are left out.
QString weekDayList(const QList<qint64> &days)
{
    static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QStringList shown;
    for (const qint64 day : days) {
        if (day >= 1 && day <= 7)
            shown.append(QLatin1String(names[day - 1]));
    }
    return shown.join(QStringLiteral(", "));
}

QString monthAbbreviation(qint64 month)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QLatin1String(names[month - 1]) : QString();
}

// "Weekly" for one, "Every 3 weeks" for more.
QString everyN(qint64 n, const QString &single, const QString &plural)
{
    // Only exactly 1 takes the single form, so callers raise n to at least 1 first; otherwise 0
    // would read "Every 0 weeks".
    return n == 1 ? single : QStringLiteral("Every %1 %2").arg(n).arg(plural);
}

} // namespace

QString pmDurationLabel(qint64 minutes)
{
    if (minutes < 1)
        return QStringLiteral("0m");
    // 135 minutes gives 2 hours and a rest of 15, so "2h 15m"; a part that is zero is dropped, so
    // 120 reads "2h" and 45 reads "45m".
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (hours == 0)
        return QStringLiteral("%1m").arg(rest);
    if (rest == 0)
        return QStringLiteral("%1h").arg(hours);
    return QStringLiteral("%1h %2m").arg(hours).arg(rest);
}

QString pmRecurrenceSummary(const EmPMScheduleModel &schedule)
{
    // An interval of 0 or less counts as 1, the same rule the due-day calculation in
    // PmScheduleHelper uses, so text and dates agree.
    const qint64 n = std::max<qint64>(schedule.intervalValue, 1);
    const QString &type = schedule.recurrenceType;
    if (type == QLatin1String("Once"))
        return QStringLiteral("One-time");
    if (type == QLatin1String("Daily")) {
        // The weekday flag wins over the interval: with it set, an interval of 3 still reads
        // "Every weekday".
        if (schedule.runOnWeekdays)
            return QStringLiteral("Every weekday");
        return everyN(n, QStringLiteral("Daily"), QStringLiteral("days"));
    }
    if (type == QLatin1String("Weekly")) {
        const QString days = weekDayList(schedule.weekDays);
        const QString every = everyN(n, QStringLiteral("Weekly"), QStringLiteral("weeks"));
        // Without a valid weekday the separator goes too, leaving just "Weekly" or "Every 2
        // weeks".
        return days.isEmpty() ? every : every + middleDot + days;
    }
    if (type == QLatin1String("Monthly"))
        return everyN(n, QStringLiteral("Monthly"), QStringLiteral("months")) + middleDot +
               PmScheduleFormats::_ordinal(schedule.monthDay);
    if (type == QLatin1String("Yearly"))
        return (QStringLiteral("Yearly") + middleDot + monthAbbreviation(schedule.yearMonth) +
                QLatin1Char(' ') + QString::number(schedule.yearDay))
            .trimmed();
    return type;
}

QColor pmPriorityColor(const QString &priority, const AppColorScheme &scheme)
{
    // An empty or unknown level matches none of the cases below and gets the primary colour.
    const QString level = priority.toLower();
    if (level == QLatin1String("critical"))
        return scheme.error;
    if (level == QLatin1String("high"))
        return scheme.tertiary;
    if (level == QLatin1String("low"))
        return scheme.outline;
    return scheme.primary;
}

QString PmScheduleFormats::_ordinal(qint64 number)
{
    // In C++ the remainder of a negative number is negative or zero; adding 10 and reducing again
    // keeps the digit within 0 to 9.
    const qint64 lastDigit = ((number % 10) + 10) % 10;
    const char *suffix = "th";
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3; 22 gets past this test, has last
    // digit 2 and becomes "22nd".
    if (number < 11 || number > 13) {
        if (lastDigit == 1)
            suffix = "st";
        else if (lastDigit == 2)
            suffix = "nd";
        else if (lastDigit == 3)
            suffix = "rd";
    }
    return QString::number(number) + QLatin1String(suffix);
}
