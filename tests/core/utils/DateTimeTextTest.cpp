/*
 * Pins down how dates and times turn into text and back. Writing gives one fixed ISO form, the
 * strict parser takes little more than that form, and the lenient parser takes many ISO spellings.
 * The parser tests pass results through toIso, so they depend on the writer being right. Pattern
 * formatting is checked apart from these, with English day and month names.
 */
#include "core/utils/DateTimeText.h"

#include <gtest/gtest.h>

using namespace DateTimeText;

TEST(DateTimeText, WritesLocalAndUtc)
{
    // The 45 is milliseconds and is padded to three digits, giving .045. Local time is written
    // without a zone suffix.
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9, 45), Qt::LocalTime);
    EXPECT_EQ(toIso(local), QStringLiteral("2024-03-05T14:07:09.045"));
    // Zero milliseconds are still written as .000, and the Z is what tells UTC from local text.
    const QDateTime utc(QDate(2024, 3, 5), QTime(14, 7, 9, 0), Qt::UTC);
    EXPECT_EQ(toIso(utc), QStringLiteral("2024-03-05T14:07:09.000Z"));
}

TEST(DateTimeText, StrictParserTakesOnlyTheWrittenForm)
{
    // The fraction is required, but may have more than three digits. A blank in place of the T is
    // refused, and so is a day that does not exist: February 2024 ends on the 29th.
    struct Case {
        const char *text;
        bool ok;
    } cases[] = {
        {"2024-03-05T14:07:09.045", true},
        {"2024-03-05T14:07:09.045Z", true},
        {"2024-03-05T14:07:09.045123", true},
        {"2024-03-05T14:07:09", false},
        {"2024-03-05", false},
        {"2024-02-30T00:00:00.000", false},
        {"2024-03-05 14:07:09.045", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseIsoStrict(QString::fromLatin1(c.text)).has_value(), c.ok) << c.text;
    const auto utc = parseIsoStrict(QStringLiteral("2024-03-05T14:07:09.045Z"));
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->timeSpec(), Qt::UTC);
    EXPECT_EQ(toIso(*utc), QStringLiteral("2024-03-05T14:07:09.045Z"));
}

TEST(DateTimeText, LenientParserTakesAnyIsoDateOrDateTime)
{
    // Each row fills just one of the two expected texts, and that choice also says whether the
    // result is UTC or local.
    struct Case {
        const char *text;
        const char *utcIso; // nullptr: local, compare with local text
        const char *localIso;
    } cases[] = {
        {"2024-03-05", nullptr, "2024-03-05T00:00:00.000"},
        {"20240305", nullptr, "2024-03-05T00:00:00.000"},
        {"2024-03-05 14:07", nullptr, "2024-03-05T14:07:00.000"},
        {"2024-03-05T14", nullptr, "2024-03-05T14:00:00.000"},
        {"2024-03-05T14:07:09.123456", nullptr, "2024-03-05T14:07:09.123"},
        {"2024-03-05T14:07:09.5", nullptr, "2024-03-05T14:07:09.500"},
        {"2024-03-05T14:07:09Z", "2024-03-05T14:07:09.000Z", nullptr},
        {"2024-03-05T14:07:09+02:00", "2024-03-05T12:07:09.000Z", nullptr},
        {"2024-03-05T14:07:09-0130", "2024-03-05T15:37:09.000Z", nullptr},
    };
    // Missing time parts become zero, and a fraction is cut or padded to milliseconds: .123456
    // gives .123 and .5 gives .500. An offset is converted to UTC, so 14:07:09+02:00 becomes
    // 12:07:09Z and 14:07:09-0130 becomes 15:37:09Z.
    for (const auto &c : cases) {
        const auto parsed = parseIso(QString::fromLatin1(c.text));
        // Stops the test here on a failure, since the result is dereferenced below.
        ASSERT_TRUE(parsed) << c.text;
        if (c.utcIso)
            EXPECT_EQ(toIso(*parsed), QString::fromLatin1(c.utcIso)) << c.text;
        else
            EXPECT_EQ(toIso(*parsed), QString::fromLatin1(c.localIso)) << c.text;
    }
    for (const char *bad : {"", "2024-13-01", "yesterday", "2024-03-05T25:00", "2024/03/05"})
        EXPECT_FALSE(parseIso(QString::fromLatin1(bad))) << bad;
}

TEST(DateTimeText, FormatsEnUsPatterns)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    // A doubled letter pads, so dd gives 05 where d gives 5. With hh and a, 14:07 becomes 02:07
    // PM, while HH keeps 14. Text in single quotes is copied without the quotes, so its letters
    // are not taken as fields.
    struct Case {
        const char *pattern;
        const char *expected;
    } cases[] = {
        {"yyyy-MM-dd", "2024-03-05"},
        {"MMM dd, yyyy", "Mar 05, 2024"},
        {"MMM d, yyyy", "Mar 5, 2024"},
        {"EEE, MMM d", "Tue, Mar 5"},
        {"EEEE, MMMM d, yyyy", "Tuesday, March 5, 2024"},
        {"MM/dd/yyyy hh:mm a", "03/05/2024 02:07 PM"},
        {"HH:mm", "14:07"},
        {"yy", "24"},
        {"'Week of' MMM d", "Week of Mar 5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(format(t, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected)) << c.pattern;
    // The overload for a plain date follows the same patterns.
    EXPECT_EQ(format(QDate(2024, 12, 1), QStringLiteral("EEE, MMM d")), QStringLiteral("Sun, Dec 1"));
}
