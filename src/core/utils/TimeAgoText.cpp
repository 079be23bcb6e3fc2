#include "TimeAgoText.h"

#include <cmath>

namespace {

// Calendar months from `from` to `to`, with the part month as a fraction of the month it falls in.
double monthDiff(const QDateTime &from, const QDateTime &to)
{
    const int whole =
        (to.date().year() - from.date().year()) * 12 + (to.date().month() - from.date().month());
    const QDateTime anchor = from.addMonths(whole);
    const qint64 past = anchor.msecsTo(to);
    double fraction = 0;
    if (past < 0) {
        const QDateTime before = from.addMonths(whole - 1);
        fraction = double(past) / double(before.msecsTo(anchor));
    } else {
        const QDateTime after = from.addMonths(whole + 1);
        fraction = double(past) / double(anchor.msecsTo(after));
    }
    return whole + fraction;
}

qint64 roundedAbs(double value)
{
    return std::llabs(std::llround(value));
}

} // namespace

QString TimeAgoText::phrase(const QDateTime &date, const QDateTime &now)
{
    // Local times are read through the C library's time zone at every step, which stats the zone file each
    // time: a list paints this for every row it shows, so the arithmetic runs on the two moments in UTC.
    const QDateTime utcDate = date.toUTC();
    const QDateTime utcNow = now.toUTC();
    const double ms = double(utcNow.msecsTo(utcDate));
    const qint64 s = roundedAbs(ms / 1000);
    const qint64 m = roundedAbs(ms / 60000);
    const qint64 h = roundedAbs(ms / 3600000);
    const qint64 d = roundedAbs(ms / 86400000);
    const double months = monthDiff(utcNow, utcDate);
    const qint64 mo = roundedAbs(months);
    const qint64 y = roundedAbs(months / 12);

    QString words;
    if (s <= 44)
        words = QStringLiteral("a few seconds");
    else if (s <= 89)
        words = QStringLiteral("a minute");
    else if (m <= 44)
        words = QStringLiteral("%1 minutes").arg(m);
    else if (m <= 89)
        words = QStringLiteral("an hour");
    else if (h <= 23)
        words = QStringLiteral("%1 hours").arg(h);
    else if (h <= 47)
        words = QStringLiteral("a day");
    else if (d <= 29)
        words = QStringLiteral("%1 days").arg(d);
    else if (d <= 59)
        words = QStringLiteral("a month");
    else if (d <= 364)
        words = QStringLiteral("%1 months").arg(mo);
    else if (y > 1)
        words = QStringLiteral("%1 years").arg(y);
    else
        words = QStringLiteral("a year");

    return utcDate < utcNow ? words + QStringLiteral(" ago") : QStringLiteral("in ") + words;
}
