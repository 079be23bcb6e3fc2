/*
 * Refuses an endpoint text only when it is empty, returning the message to show or an empty
 * optional for acceptance, and joins the two texts into the base URL.
 */
#include "EndpointRules.h"

namespace EndpointRules {

std::optional<QString> validateServerAddress(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Enter the server endpoint address");
    return std::nullopt;
}

std::optional<QString> validateApiPath(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Enter the server endpoint API path");
    return std::nullopt;
}

QString serverBase(const QString &address, const QString &path)
{
    return QStringLiteral("https://") + address + path;
}

} // namespace EndpointRules
