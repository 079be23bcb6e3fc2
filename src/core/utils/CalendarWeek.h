#pragma once

#include <QDate>

// Weeks run Monday to Sunday and are counted in calendar days, so a clock change moves no day.
namespace CalendarWeek {

// The Monday of the week that holds `day`.
inline QDate mondayOf(const QDate &day)
{
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace CalendarWeek
