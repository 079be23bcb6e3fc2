/*
 * Turns date-times into text and back by two separate routes. For ISO text, the regular
 * expressions of the two parsers check the shape only; both pass the captured digits to build,
 * which checks the calendar and settles between local time and UTC. For display, an ICU pattern is
 * rewritten in Qt's letters and filled in by a fixed English locale. The locale and the compiled
 * expressions are built on first use and then shared.
 */
#include "DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace DateTimeText {

namespace {

const QLocale &enUs()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Builds the date-time from captured parts; fraction digits beyond milliseconds are dropped.
std::optional<QDateTime> build(int year, int month, int day, int hour, int minute, int second,
                               const QString &fraction, bool utc, int offsetSeconds)
{
    const QDate date(year, month, day);
    // Padding before the cut keeps the scale of short fractions: "5" becomes "500", so 500 ms, and
    // "123456" is cut to 123.
    int ms = 0;
    if (!fraction.isEmpty())
        ms = (fraction + QStringLiteral("00")).left(3).toInt();
    // ISO allows 24:00 as the end of a day only; keep to the usual range.
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (!utc)
        return QDateTime(date, time, Qt::LocalTime);
    // The offset is how far the written clock runs ahead of UTC, so it is subtracted: 14:07 at
    // +02:00 (7200 seconds) becomes 12:07 UTC.
    QDateTime value(date, time, Qt::UTC);
    return value.addSecs(-offsetSeconds);
}

} // namespace

QString toIso(const QDateTime &value)
{
    // A value that is not UTC is moved to local time first, because the text has no place for an
    // offset.
    const bool utc = value.timeSpec() == Qt::UTC;
    const QDateTime shown = utc ? value : value.toLocalTime();
    QString text = shown.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (utc)
        text += QLatin1Char('Z');
    return text;
}

std::optional<QDateTime> parseIsoStrict(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{3})(\d{3})?(Z)?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                 m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7), m.hasCaptured(9), 0);
}

std::optional<QDateTime> parseIso(const QString &text)
{
    // The year takes up to six digits but gives them back when month and day need them, so
    // "20240305" splits into 2024, 03 and 05. Time parts that are absent capture nothing and
    // convert to 0: a bare date means local midnight.
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const bool zoned = m.hasCaptured(8) && !m.captured(8).isEmpty();
    int offset = 0;
    if (m.hasCaptured(9) && !m.captured(9).isEmpty()) {
        offset = m.captured(10).toInt() * 3600 + m.captured(11).toInt() * 60;
        if (m.captured(9) == QLatin1String("-"))
            offset = -offset;
    }
    return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                 m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7), zoned, offset);
}

namespace {

// Translates an ICU pattern to Qt's: the letters mostly agree; weekday names ("E") and the
// day-period marker ("a") differ, and quoted text is copied as it stands.
QString toQtPattern(const QString &icu)
{
    // One allocation: a list formats a date of every row it measures.
    QString out;
    out.reserve(icu.size() + 8);
    for (qsizetype i = 0; i < icu.size();) {
        const QChar c = icu.at(i);
        qsizetype run = 1;
        while (i + run < icu.size() && icu.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            // An unclosed quote runs to the end of the pattern.
            const qsizetype end = icu.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? icu.size() : end + 1;
            out += icu.mid(i, stop - i);
            i = stop;
            continue;
        }
        // "EEE, MMM d" becomes "ddd, MMM d", and a lone "y" becomes "yyyy".
        if (c == QLatin1Char('E'))
            out += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
        else if (c == QLatin1Char('a'))
            out += QStringLiteral("AP");
        else if (c == QLatin1Char('y') && run != 2)
            out += QStringLiteral("yyyy");
        else
            out.resize(out.size() + run, c);
        i += run;
    }
    return out;
}

} // namespace

QString format(const QDateTime &value, const QString &pattern)
{
    return enUs().toString(value, toQtPattern(pattern));
}

QString format(const QDate &value, const QString &pattern)
{
    return enUs().toString(value, toQtPattern(pattern));
}

} // namespace DateTimeText
