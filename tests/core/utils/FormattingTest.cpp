/*
 * Checks the small rules that decide how values appear on screen: number text with its trailing
 * blank, units counted in whole numbers, card grid columns by width, and relative time in words.
 * Each rule is a plain function of its arguments, so the tests run tables of inputs placed at and
 * just beside the limits. Relative time takes the current moment as an argument, which keeps the
 * results independent of the clock.
 */
#include "core/CCommon.h"
#include "core/utils/ScreenSize.h"
#include "core/utils/TimeAgoText.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(FormattingTest, FormatNumberAlwaysEndsInOneBlank)
{
    // Text is trimmed and read as a number, but a grouping comma makes it unreadable, so "1,500"
    // gives 0. An invalid value, empty text and a bool also give 0 and not an error. A tie rounds
    // away from zero: -7.125 becomes -7.13.
    struct Case {
        QVariant value;
        QString format;
        const char *expected;
    } cases[] = {
        {950.5, {}, "950.5 "},
        {3, {}, "3 "},
        {12, {}, "12 "},
        {2.456, {}, "2.46 "},
        {1500, {}, "1500 "},
        {QStringLiteral("abc"), {}, "0 "},
        {QVariant(), {}, "0 "},
        {QStringLiteral(""), {}, "0 "},
        {true, {}, "0 "},
        {QStringLiteral(" 42.5 "), {}, "42.5 "},
        {QStringLiteral("1,500"), {}, "0 "},
        {-7.125, {}, "-7.13 "},
        {1500, QStringLiteral("#,##0.##"), "1,500 "},
        {2500, QStringLiteral("#,##0.##"), "2,500 "},
        {1234567.891, QStringLiteral("#,##0.##"), "1,234,567.89 "},
        {3, QStringLiteral("0.00"), "3.00 "},
    };
    for (const Case &c : cases) {
        // An empty format in the table stands for the call without one, so those rows test the
        // default pattern, which does not group thousands.
        const QString text =
            c.format.isEmpty() ? CCommon::formatNumber(c.value) : CCommon::formatNumber(c.value, c.format);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.value.toString().toStdString();
    }
}

TEST(FormattingTest, WholeNumberUnitsAreTheTenNamesInAnyCase)
{
    // Case is ignored but the name must otherwise match exactly: meter counts and meters does not,
    // and a leading blank is not trimmed.
    struct Case {
        const char *unit;
        bool whole;
    } cases[] = {
        {"PIECES", true}, {"Pieces", true}, {"piece", true}, {"BUNDLE", true},
        {"rolls", true},  {"RUCK", true},   {"Pack", true},  {"case", true},
        {"PAIL", true},   {"feet", true},   {"meter", true}, {"meters", false},
        {"LBS", false},   {"KG", false},    {"", false},     {" CASE", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CCommon::isBHGUnitInteger(QString::fromLatin1(c.unit)), c.whole) << c.unit;
}

TEST(FormattingTest, CardGridColumns)
{
    // A limit belongs to the wider layout: 599.9 gives 2 columns and 600 gives 3. Width 0 still
    // gives 2, and beyond 1600 the count stays at 6.
    struct Case {
        qreal width;
        int columns;
    } cases[] = {
        {0, 2},    {599.9, 2}, {600, 3},    {899.9, 3}, {900, 4},
        {1279, 4}, {1280, 5},  {1599.9, 5}, {1600, 6},  {4000, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(emCrossAxisCount(c.width), c.columns) << c.width;
}

TEST(FormattingTest, RelativeTimeInWords)
{
    const QDateTime now(QDate(2024, 6, 15), QTime(12, 0));
    // Negative offsets lie in the past, and zero is worded as the future. The unit changes before
    // it is full: 45 seconds is already a minute and 45 minutes an hour. Days are not rounded up,
    // so 47 hours is still a day, yet 200 days gives 7 months and 600 days gives 2 years.
    struct Case {
        qint64 secondsFromNow;
        const char *expected;
    } cases[] = {
        {0, "in a few seconds"},       {-30, "a few seconds ago"},
        {-44, "a few seconds ago"},    {-45, "a minute ago"},
        {-89, "a minute ago"},         {-90, "2 minutes ago"},
        {-5 * 60, "5 minutes ago"},    {-44 * 60, "44 minutes ago"},
        {-45 * 60, "an hour ago"},     {-89 * 60, "an hour ago"},
        {-90 * 60, "2 hours ago"},     {3 * 3600, "in 3 hours"},
        {-23 * 3600, "23 hours ago"},  {-24 * 3600, "a day ago"},
        {-47 * 3600, "a day ago"},     {-48 * 3600, "2 days ago"},
        {-3 * 86400, "3 days ago"},    {-29 * 86400, "29 days ago"},
        {-30 * 86400, "a month ago"},  {-59 * 86400, "a month ago"},
        {-60 * 86400, "2 months ago"}, {-200 * 86400, "7 months ago"},
        {-365 * 86400, "a year ago"},  {-500 * 86400, "a year ago"},
        {-600 * 86400, "2 years ago"}, {-3 * 365 * 86400, "3 years ago"},
        {10 * 86400, "in 10 days"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TimeAgoText::phrase(now.addSecs(c.secondsFromNow), now), QString::fromLatin1(c.expected))
            << c.secondsFromNow;
}

TEST(FormattingTest, RelativeTimeComparesMomentsWhateverTheirZones)
{
    // Noon at two hours east of UTC is 10:00 UTC, so 09:55 UTC lies five minutes back. Comparing
    // the clock readings instead would give more than two hours.
    const QDateTime now(QDate(2024, 6, 15), QTime(12, 0), QTimeZone(2 * 3600));
    EXPECT_EQ(TimeAgoText::phrase(QDateTime(QDate(2024, 6, 15), QTime(9, 55), QTimeZone::utc()), now),
              QStringLiteral("5 minutes ago"));
    // From 10:00 UTC on 15 April to the same hour on 15 June is 61 days, just past the 60 at which
    // two months begin.
    EXPECT_EQ(TimeAgoText::phrase(QDateTime(QDate(2024, 4, 15), QTime(10, 0), QTimeZone::utc()), now),
              QStringLiteral("2 months ago"));
    EXPECT_EQ(TimeAgoText::phrase(now.toUTC().addSecs(-3 * 3600), now.toLocalTime()),
              QStringLiteral("3 hours ago"));
}

} // namespace
