/*
 * Checks two ways of writing a double as text. The first follows a pattern that sets grouping and
 * the number of decimals; the second gives the shortest text for the value and always shows a
 * decimal point.
 */
#include "core/utils/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, FormatsByPattern)
{
    // A # digit is dropped when not needed and a 0 digit is always written. 2.005 is stored
    // slightly below its decimal value, yet must give 2.01. A carry can add a group, as 999.999
    // becomes 1,000, and -0.001 rounds to 0 without a minus sign.
    struct Case {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {0, "###0.##", "0"},
        {12, "###0.##", "12"},
        {1234.5, "###0.##", "1234.5"},
        {1234.567, "###0.##", "1234.57"},
        {1234.565, "###0.##", "1234.57"},
        {2.005, "###0.##", "2.01"},
        {-3.1, "###0.##", "-3.1"},
        {-0.001, "###0.##", "0"},
        {1234567.891, "#,##0.##", "1,234,567.89"},
        {999.999, "#,##0.##", "1,000"},
        {0.5, "#,##0.##", "0.5"},
        {1234.56789, "#,##0.####", "1,234.5679"},
        {1.1, "#,##0.####", "1.1"},
        {-1234.5, "#,##0.##", "-1,234.5"},
        {3, "0.00", "3.00"},
        {100, "#,##0", "100"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberText::format(c.value, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.expected))
            << c.value << " " << c.pattern;
}

TEST(NumberText, ShortestRealKeepsOneDecimalOnWholeNumbers)
{
    // Large values are written out in full and not with an exponent, as 1e21 shows. The sum 0.1 +
    // 0.2 is not the same double as 0.3, so its text needs all 17 digits.
    struct Case {
        double value;
        const char *expected;
    } cases[] = {
        {10, "10.0"},
        {7.25, "7.25"},
        {0, "0.0"},
        {0.1, "0.1"},
        {1.85, "1.85"},
        {2.48, "2.48"},
        {1e21, "1000000000000000000000.0"},
        {0.0001, "0.0001"},
        {-3.5, "-3.5"},
        {162.5, "162.5"},
        {-3, "-3.0"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NumberText::shortestReal(c.value), QString::fromLatin1(c.expected)) << c.value;
}
