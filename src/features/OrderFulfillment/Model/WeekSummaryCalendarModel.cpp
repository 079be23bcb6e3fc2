/*
 * Describes a calendar week with its selected day, its orders and its totals per day, and can
 * copy, compare and write it out. weekHolding and empty create a week, copyWith derives the next
 * version, and ordersOn looks up one day in the totals. The orders are held by shared pointer, so
 * copies share them, and equality and hash go by that pointer, not by the contents.
 */
#include "WeekSummaryCalendarModel.h"

#include "core/utils/CalendarWeek.h"
#include "core/utils/DateTimeText.h"

#include <QHash>

namespace {

QString calendarDateText(const std::optional<QDateTime> &value)
{
    return value ? DateTimeText::toIso(*value) : QStringLiteral("null");
}

bool sameDateTime(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b)
        return !a && !b;
    // QDateTime's == compares moments, so a UTC time and a local time for the same moment are
    // equal; the time spec tells them apart here.
    return *a == *b && a->timeSpec() == b->timeSpec();
}

} // namespace

WeekSummaryCalendarModel WeekSummaryCalendarModel::weekHolding(const QDate &day)
{
    // Calendar days, not 24-hour steps, so a clock change inside the week moves no day.
    const QDate monday = CalendarWeek::mondayOf(day);
    // The end is the start of the seventh day, not its last moment. startOfDay gives the first
    // valid time of a day, even where a clock change skips midnight.
    return {.dateWeekStart = monday.startOfDay(), .dateWeekEnd = monday.addDays(6).startOfDay()};
}

WeekSummaryCalendarModel WeekSummaryCalendarModel::empty(const QDateTime &now)
{
    auto orders = std::make_shared<Orders>();
    orders->isLoading = true;
    // Unlike weekHolding, this week begins at `now` itself, with its time of day, and is not moved
    // to a Monday.
    return {.dateWeekStart = now, .dateWeekEnd = now.addDays(6), .orders = std::move(orders)};
}

WeekSummaryCalendarModel WeekSummaryCalendarModel::copyWith(Changes changes) const
{
    WeekSummaryCalendarModel next = *this;
    if (changes.dateWeekStart)
        next.dateWeekStart = *changes.dateWeekStart;
    if (changes.dateWeekEnd)
        next.dateWeekEnd = *changes.dateWeekEnd;
    // Taken over without a check, so a copy that does not name a selected date has none; a caller
    // that wants to keep it must pass it again.
    next.selectedDate = changes.selectedDate;
    // Totals not given are kept, so copyWith can replace them but not remove them.
    if (changes.orderTotals)
        next.orderTotals = std::move(changes.orderTotals);
    return next;
}

std::optional<qint64> WeekSummaryCalendarModel::ordersOn(const QDate &day) const
{
    // No value means there are no totals to look in; 0 below means there are totals but none for
    // this day.
    if (!orderTotals)
        return std::nullopt;
    for (const WeekSummaryCalendarTotalsModel &totals : *orderTotals) {
        if (totals.calendarDate.date() == day)
            return totals.totalOrders;
    }
    return 0;
}

Json WeekSummaryCalendarModel::toMap() const
{
    Json map = Json::object();
    map["dateWeekStart"] = JsonUtil::writeDateTime(dateWeekStart);
    map["dateWeekEnd"] = JsonUtil::writeDateTime(dateWeekEnd);
    map["selectedDate"] = JsonUtil::writeDateTime(selectedDate);
    // Missing orders or totals are written as null, so both keys are present in the map; an empty
    // list of totals becomes an empty array instead.
    map["orders"] = orders ? orders->toMap() : Json(nullptr);
    if (orderTotals) {
        Json list = Json::array();
        for (const WeekSummaryCalendarTotalsModel &totals : *orderTotals)
            list.push_back(totals.toMap());
        map["orderTotals"] = std::move(list);
    } else {
        map["orderTotals"] = nullptr;
    }
    return map;
}

QString WeekSummaryCalendarModel::toString() const
{
    const QString ordersText =
        orders ? QStringLiteral("PaginatedState(items: %1, isLoading: %2, page: %3, totalCount: %4)")
                     .arg(orders->items.size())
                     .arg(orders->isLoading ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(orders->page)
                     .arg(orders->totalCount)
               : QStringLiteral("null");
    // The three texts go into one arg call, so a percent sign inside one of them is not taken for
    // a placeholder.
    return QStringLiteral("WeekSummaryCalendarModel(dateWeekStart: %1, selectedDate: %2, orders: %3)")
        .arg(DateTimeText::toIso(dateWeekStart), calendarDateText(selectedDate), ordersText);
}

bool WeekSummaryCalendarModel::operator==(const WeekSummaryCalendarModel &other) const
{
    // dateWeekEnd and orderTotals take no part, so models that differ only in those are equal.
    return sameDateTime(dateWeekStart, other.dateWeekStart) &&
           sameDateTime(selectedDate, other.selectedDate) && orders == other.orders;
}

size_t qHash(const WeekSummaryCalendarModel &model, size_t seed)
{
    // Uses only fields that operator== compares, so equal models have equal hashes; a field added
    // here must be added there too.
    const size_t selected = model.selectedDate ? qHash(*model.selectedDate, seed) : 0;
    return qHash(model.dateWeekStart, seed) ^ selected ^ qHash(model.orders.get(), seed);
}
