#pragma once

#include <QString>

// Levels in ascending order; every entry this system writes is an error, the others are viewer filters.
enum class AppLogLevel { debug, info, warning, error };

// The level's name in upper case ("ERROR").
QString appLogLevelName(AppLogLevel level);
