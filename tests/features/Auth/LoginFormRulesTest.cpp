/*
 * Checks the sign-in form's rules as plain functions on text, with no widget: what an employee ID
 * keeps, when it is refused and when a PIN counts as wrong. A failing table row prints its input.
 */
#include "features/Auth/Model/LoginFormRules.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginFormRules, EmployeeIdKeepsOnlyDigitsInOrder)
{
    // "٣" is a digit in Unicode but is dropped, as only 0 to 9 are kept. "007" keeps its zeros,
    // because the ID stays text.
    const struct {
        const char *typed;
        const char *kept;
    } cases[] = {{"1001", "1001"}, {"a1 0b0-1", "1001"}, {"  ", ""}, {"٣12", "12"}, {"007", "007"}};
    for (const auto &c : cases)
        EXPECT_EQ(LoginFormRules::employeeIdFilter(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept))
            << c.typed;
}

TEST(LoginFormRules, EmptyEmployeeIdIsTheOnlyInvalidOne)
{
    EXPECT_EQ(LoginFormRules::validateEmployeeId(QString()), QStringLiteral("Enter a valid employee ID"));
    EXPECT_FALSE(LoginFormRules::validateEmployeeId(QStringLiteral("0")));
    // 23 digits overflow a 64-bit integer, so validity cannot rest on a number conversion.
    EXPECT_FALSE(LoginFormRules::validateEmployeeId(QStringLiteral("12345678901234567890123")));
}

TEST(LoginFormRules, IncorrectPinOnlyWhenFullAndNotVerified)
{
    // Four characters make a PIN full, digits or not: "12.4" is an error, "123" is merely
    // unfinished.
    const struct {
        const char *pin;
        bool verified;
        bool error;
    } cases[] = {{"", false, false},    {"1", false, false},   {"123", false, false},
                 {"1234", false, true}, {"1234", true, false}, {"12.4", false, true}};
    for (const auto &c : cases) {
        const auto error = LoginFormRules::validatePin(QString::fromLatin1(c.pin), c.verified);
        EXPECT_EQ(error.has_value(), c.error) << c.pin << " verified " << c.verified;
        if (error) {
            EXPECT_EQ(*error, QStringLiteral("Incorrect PIN"));
        }
    }
}

} // namespace
