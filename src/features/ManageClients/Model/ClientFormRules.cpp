/*
 * Decides whether a client may be saved and words the list rows. The single-value checks build on
 * isBlank, so a text of spaces counts as missing throughout. missingEntries looks only at the
 * lists, not at the texts inside them, so a caller needs the field checks as well.
 */
#include "ClientFormRules.h"

#include <QStringList>

#include <algorithm>

namespace {

QString counted(qsizetype count, const QString &noun, const QString &plural)
{
    // The plural ending starts at two: 1 gives "1 address", 2 gives "2 addresses".
    return QString::number(count) + QLatin1Char(' ') + noun + (count >= 2 ? plural : QString());
}

} // namespace

namespace ClientFormRules {

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

std::optional<QString> required(const QString &text, const QString &message)
{
    return isBlank(text) ? std::optional(message) : std::nullopt;
}

std::optional<QString> mobileOrEmail(const QString &mobileNumber, const QString &emailAddress)
{
    if (isBlank(mobileNumber) && isBlank(emailAddress))
        return QStringLiteral("At least a mobile number or email is required");
    return std::nullopt;
}

std::optional<QString> email(const QString &emailAddress)
{
    // A blank email passes here, because mobileOrEmail decides whether it may be left out.
    if (!isBlank(emailAddress) && !emailAddress.contains(QLatin1Char('@')))
        return QStringLiteral("Enter a valid email");
    return std::nullopt;
}

std::optional<QString> missingEntries(const ClientModel &client)
{
    // Only the first problem is reported. Emptiness is tested before the default, since an empty
    // list has no default either and would otherwise get the wrong message.
    if (client.addresses.isEmpty())
        return QStringLiteral("At least one address is required.");
    if (!hasDefault(client.addresses))
        return QStringLiteral("Please set a default address.");
    if (client.contacts.isEmpty())
        return QStringLiteral("At least one contact person is required.");
    if (!hasDefault(client.contacts))
        return QStringLiteral("Please set a default contact person.");
    return std::nullopt;
}

QString rowSubtitle(const ClientModel &client, bool countContacts)
{
    QStringList parts{client.clientType().label()};
    if (!client.addresses.isEmpty())
        parts << counted(client.addresses.size(), QStringLiteral("address"), QStringLiteral("es"));
    if (countContacts && !client.contacts.isEmpty())
        parts << counted(client.contacts.size(), QStringLiteral("contact"), QStringLiteral("s"));
    return parts.join(QStringLiteral(" · "));
}

} // namespace ClientFormRules
