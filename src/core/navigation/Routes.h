#pragma once

#include <QString>

// The named routes the root window registers. Screens open pages of other features by these names, so
// no feature includes another feature's screens.
namespace Routes {

inline const QString login = QStringLiteral("/login");
inline const QString home = QStringLiteral("/home");
inline const QString serverSetup = QStringLiteral("/serverSetup");
inline const QString systemSettings = QStringLiteral("/systemSettings");
// The system configuration page, pushed above the signed-in shell.
inline const QString systemsConfiguration = QStringLiteral("/systemsConfiguration");

} // namespace Routes
