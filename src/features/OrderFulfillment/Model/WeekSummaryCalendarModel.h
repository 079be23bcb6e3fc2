#pragma once

#include "WeekSummaryCalendarTotalsModel.h"
#include "core/models/PaginatedState.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <memory>
#include <optional>

// The week on show in the fulfillment calendar: Monday 00:00 to Sunday 00:00, local time.
struct WeekSummaryCalendarModel {
    using Orders = PaginatedState<BhgOrderModel>;

    QDateTime dateWeekStart;
    QDateTime dateWeekEnd;
    std::optional<QDateTime> selectedDate;
    // Set only by `empty`; copies share it, and equality asks for the very same object.
    std::shared_ptr<const Orders> orders;
    // None until a fetch delivers them, and again when the week's fetch failed.
    std::optional<QList<WeekSummaryCalendarTotalsModel>> orderTotals;

    // The week that holds `day`, as ISO weeks run (also across a year's end); nothing selected.
    static WeekSummaryCalendarModel weekHolding(const QDate &day);
    // Stands in while the calendar has no week yet: starts `now`, an empty loading page as `orders`.
    static WeekSummaryCalendarModel empty(const QDateTime &now);

    struct Changes {
        std::optional<QDateTime> dateWeekStart{};
        std::optional<QDateTime> dateWeekEnd{};
        std::optional<QDateTime> selectedDate{};
        std::optional<QList<WeekSummaryCalendarTotalsModel>> orderTotals{};
    };
    // Fields not given keep their values, except `selectedDate`, which is always the one given.
    WeekSummaryCalendarModel copyWith(Changes changes) const;

    // The day's count: the first record of that local day, 0 without one; none when the totals are unknown.
    std::optional<qint64> ordersOn(const QDate &day) const;

    Json toMap() const;
    QString toJson() const { return JsonUtil::dump(toMap()); }
    QString toString() const;

    // Start (instant and time spec), selection and the identity of `orders`; nothing else.
    bool operator==(const WeekSummaryCalendarModel &other) const;
};

size_t qHash(const WeekSummaryCalendarModel &model, size_t seed = 0);
