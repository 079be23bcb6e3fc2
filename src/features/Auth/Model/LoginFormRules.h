#pragma once

#include <QString>

#include <optional>

// What the sign-in and PIN forms accept and the messages their fields show.
namespace LoginFormRules {

inline constexpr int pinLength = 4;

// The employee-ID field lets only the digits through, in their order.
QString employeeIdFilter(const QString &typed);
std::optional<QString> validateEmployeeId(const QString &text);

// The one character class the PIN cells accept.
inline constexpr const char *pinCharacter = "[0-9.]";
// "Incorrect PIN" once four characters are in and the last check did not succeed.
std::optional<QString> validatePin(const QString &pin, bool verified);

} // namespace LoginFormRules
