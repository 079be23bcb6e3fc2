/*
 * Filters and checks what is typed into the sign-in forms; an empty optional means there is no
 * message to show.
 */
#include "LoginFormRules.h"

namespace LoginFormRules {

QString employeeIdFilter(const QString &typed)
{
    QString digits;
    for (QChar c : typed) {
        // Compares with ASCII 0 to 9 because QChar::isDigit would also let through digits of other
        // scripts; "12a-3" becomes "123".
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

std::optional<QString> validateEmployeeId(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Enter a valid employee ID");
    return std::nullopt;
}

std::optional<QString> validatePin(const QString &pin, bool verified)
{
    // "123" stays silent as unfinished; "1234" gets the message unless verified.
    if (pin.size() < pinLength || verified)
        return std::nullopt;
    return QStringLiteral("Incorrect PIN");
}

} // namespace LoginFormRules
