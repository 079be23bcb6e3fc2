/*
 * Supplies a Qt view with holiday rows and announces each new list in one of three ways: silence
 * when nothing changed, a single row removal, or a full reset. Row texts are built on request
 * through EmHolidayFormRules, not stored.
 */
#include "EmHolidayListModel.h"

#include "EmHolidayFormRules.h"
#include "core/utils/DateTimeText.h"

#include <algorithm>

void EmHolidayListModel::setHolidays(QList<EmHolidayModel> holidays)
{
    if (holidays == m_holidays)
        return;
    // A removal drops its one row, so the view keeps its place.
    if (holidays.size() + 1 == m_holidays.size()) {
        // Finds the first differing row, then compares the rest shifted by one: old A B C and new
        // A C stop at row 1, and C matches C. When the last row went, the compared range is empty
        // and counts as equal.
        qsizetype row = 0;
        while (row < holidays.size() && holidays[row] == m_holidays[row])
            ++row;
        if (std::equal(holidays.cbegin() + row, holidays.cend(), m_holidays.cbegin() + row + 1)) {
            // The list must change between the begin and end calls, or the view's row count and
            // indexes go out of step.
            beginRemoveRows({}, int(row), int(row));
            m_holidays.removeAt(row);
            endRemoveRows();
            return;
        }
    }
    beginResetModel();
    m_holidays = std::move(holidays);
    endResetModel();
}

int EmHolidayListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_holidays.size());
}

QVariant EmHolidayListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_holidays.size())
        return {};
    const EmHolidayModel &holiday = m_holidays[index.row()];
    switch (role) {
    case TitleRole:
        return holiday.title;
    case SubtitleRole:
        return EmHolidayFormRules::subtitle(holiday);
    case DayRole:
        return QString::number(holiday.day);
    case MonthRole:
        return DateTimeText::format(EmHolidayFormRules::dateOf(holiday), QStringLiteral("MMM"));
    default:
        return {};
    }
}

#include "moc_EmHolidayListModel.cpp"
