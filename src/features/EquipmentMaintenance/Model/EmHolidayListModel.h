#pragma once

#include "EmHolidayModel.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the holiday page, one per holiday in the list's order, with the texts a row shows.
class EmHolidayListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::DisplayRole,
        SubtitleRole = Qt::UserRole + 1,
        DayRole,   // the day of the month, "25"
        MonthRole, // the month's short name, "Dec"
    };

    using QAbstractListModel::QAbstractListModel;

    void setHolidays(QList<EmHolidayModel> holidays);
    const EmHolidayModel &holiday(int row) const { return m_holidays.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<EmHolidayModel> m_holidays;
};
