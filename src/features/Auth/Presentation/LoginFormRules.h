#pragma once

#include <QString>

#include <optional>

// What the sign-in, PIN and server setup forms accept and the messages their fields show.
namespace LoginFormRules {

inline constexpr int pinLength = 4;

// The employee-ID field lets only the digits through, in their order.
QString employeeIdFilter(const QString &typed);
std::optional<QString> validateEmployeeId(const QString &text);

// The one character class the PIN cells accept.
inline constexpr const char *pinCharacter = "[0-9.]";
// "Incorrect PIN" once four characters are in and the last check did not succeed.
std::optional<QString> validatePin(const QString &pin, bool verified);

std::optional<QString> validateServerAddress(const QString &text);
std::optional<QString> validateApiPath(const QString &text);

// The server base under test: no separator is added and no scheme is detected.
QString serverBase(const QString &address, const QString &path);

} // namespace LoginFormRules
