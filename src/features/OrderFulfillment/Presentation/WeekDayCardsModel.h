#pragma once

#include "features/OrderFulfillment/Model/WeekSummaryCalendarModel.h"

#include <QAbstractListModel>
#include <QDate>

#include <array>
#include <optional>

// The seven day cards of the calendar's week, Monday first. A new week, selection or counts change only
// the rows whose card looks different, so each card redraws by itself.
class WeekDayCardsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        DateRole = Qt::UserRole + 1, // QDate
        CountRole,                   // the day's orders; invalid when the week's counts are unknown
        TodayRole,
        SelectedRole,
    };
    static constexpr int dayCount = 7;

    using QAbstractListModel::QAbstractListModel;

    void show(const WeekSummaryCalendarModel &week, const QDate &today);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Day {
        QDate date;
        std::optional<qint64> count;
        bool today = false;
        bool selected = false;
        bool operator==(const Day &) const = default;
    };
    std::array<Day, dayCount> m_days{};
};
