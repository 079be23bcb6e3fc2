/*
 * Keeps seven days worked out from a week summary and hands them to the view by role. show()
 * builds each day anew and compares it with the stored one.
 */
#include "WeekDayCardsModel.h"

void WeekDayCardsModel::show(const WeekSummaryCalendarModel &week, const QDate &today)
{
    const QDate monday = week.dateWeekStart.date();
    // An invalid date when none is selected; it equals no day of the week.
    const QDate selected = week.selectedDate ? week.selectedDate->date() : QDate();
    for (int i = 0; i < dayCount; ++i) {
        const QDate date = monday.addDays(i);
        const Day day{
            .date = date, .count = week.ordersOn(date), .today = date == today, .selected = date == selected};
        // The row count is fixed, so no reset is needed. Moving the selection from Tuesday to
        // Thursday signals rows 1 and 3 alone.
        if (day == m_days[i])
            continue;
        m_days[i] = day;
        Q_EMIT dataChanged(index(i), index(i));
    }
}

int WeekDayCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : dayCount;
}

QVariant WeekDayCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= dayCount)
        return {};
    const Day &day = m_days[index.row()];
    switch (role) {
    case DateRole:
        return day.date;
    case CountRole:
        // The optional is tested, not its number, so a count of 0 stays a valid value.
        return day.count ? QVariant(day.count.value()) : QVariant();
    case TodayRole:
        return day.today;
    case SelectedRole:
        return day.selected;
    default:
        return {};
    }
}

#include "moc_WeekDayCardsModel.cpp"
