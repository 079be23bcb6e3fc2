#include "EmHolidayListModel.h"

#include "EmHolidayFormRules.h"
#include "core/utils/DateTimeText.h"

void EmHolidayListModel::setHolidays(QList<EmHolidayModel> holidays)
{
    if (holidays == m_holidays)
        return;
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
