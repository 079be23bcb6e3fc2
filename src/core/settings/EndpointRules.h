#pragma once

#include <QString>

#include <optional>

// What the server setup and system settings accept as the server endpoint, and the base URL under test.
namespace EndpointRules {

std::optional<QString> validateServerAddress(const QString &text);
std::optional<QString> validateApiPath(const QString &text);

// "https://" + address + path: no separator is added and no scheme is detected.
QString serverBase(const QString &address, const QString &path);

} // namespace EndpointRules
