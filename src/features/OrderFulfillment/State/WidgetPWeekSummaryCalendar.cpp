/*
 * Holds the week the calendar shows and fetches its order counts. The first load, today and
 * _shiftWeek each work out a week and hand it to show, which publishes loading, waits for
 * _fetchWeekData and publishes the result. Selecting a day changes the state directly, without a
 * fetch. Overlapping moves share m_generation, which show raises to tell its own reply from an
 * outdated one.
 */
#include "WidgetPWeekSummaryCalendar.h"

#include "core/models/ApiReply.h"
#include "core/utils/RunClock.h"
#include "lib/zone/Zone.h"

#include <exception>

const Provider<WidgetPWeekSummaryCalendar> widgetPWeekSummaryCalendarProvider{
    "widgetPWeekSummaryCalendar",
    [](ProviderContainer &run) { return std::make_unique<WidgetPWeekSummaryCalendar>(run); }};

WidgetPWeekSummaryCalendar::WidgetPWeekSummaryCalendar(ProviderContainer &run) : m_run(&run) {}

void WidgetPWeekSummaryCalendar::onCreated()
{
    // onCreated cannot wait, so the first load is started here and runs on its own.
    Zone::spawn(show(WeekSummaryCalendarModel::weekHolding(now().date())));
}

QCoro::Task<> WidgetPWeekSummaryCalendar::today()
{
    const QDateTime moment = now();
    WeekSummaryCalendarModel week = WeekSummaryCalendarModel::weekHolding(moment.date());
    week.selectedDate = moment;
    QCoro::Task<> shown = show(std::move(week));
    co_await std::move(shown);
}

QCoro::Task<> WidgetPWeekSummaryCalendar::_shiftWeek(int days)
{
    const std::optional<WeekSummaryCalendarModel> current = state().valueOrNone();
    // Before the first week has arrived there is nothing to move from.
    if (!current)
        co_return;
    // Whole days are added to the date, not hours to a time: a week starting on 2 March moved by 7
    // gives the week holding 9 March.
    const WeekSummaryCalendarModel week =
        WeekSummaryCalendarModel::weekHolding(current->dateWeekStart.date().addDays(days));
    WeekSummaryCalendarModel moved =
        current->copyWith({.dateWeekStart = week.dateWeekStart, .dateWeekEnd = week.dateWeekEnd});
    QCoro::Task<> shown = show(std::move(moved));
    co_await std::move(shown);
}

void WidgetPWeekSummaryCalendar::updateDateSelected(const QDateTime &date)
{
    const std::optional<WeekSummaryCalendarModel> current = state().valueOrNone();
    if (!current)
        return;
    const QDateTime day = date.date().startOfDay();
    // Compared by date because today() stores the full moment: a selection made at 14:30 is still
    // cleared by choosing that day.
    const bool again = current->selectedDate && current->selectedDate->date() == day.date();
    // Stays empty when the selected day is chosen again, which clears the selection.
    std::optional<QDateTime> selection;
    if (!again)
        selection = day;
    const WeekSummaryCalendarModel selected = current->copyWith({.selectedDate = selection});
    setState(AsyncValue<WeekSummaryCalendarModel>::data(selected));
}

QCoro::Task<> WidgetPWeekSummaryCalendar::show(WeekSummaryCalendarModel model)
{
    QPointer<WidgetPWeekSummaryCalendar> self(this);
    // With two quick moves numbered 1 and 2, the reply to move 1 finds the counter at 2 and is
    // dropped.
    const int generation = ++m_generation;
    setState(state().reloading());
    QCoro::Task<WeekSummaryCalendarModel> fetch = _fetchWeekData(std::move(model));
    WeekSummaryCalendarModel fetched = co_await std::move(fetch);
    // The pointer is tested first, since reading m_generation needs the notifier to be alive.
    if (!self || generation != m_generation)
        co_return;
    setState(AsyncValue<WeekSummaryCalendarModel>::data(std::move(fetched)));
}

QCoro::Task<WeekSummaryCalendarModel>
WidgetPWeekSummaryCalendar::_fetchWeekData(WeekSummaryCalendarModel model)
{
    QPointer<WidgetPWeekSummaryCalendar> self(this);
    const Json request{{"dateWeekStart", JsonUtil::toStd(model.dateWeekStart.toString(u"yyyy-MM-dd"))},
                       {"dateWeekEnd", JsonUtil::toStd(model.dateWeekEnd.toString(u"yyyy-MM-dd"))}};
    const QString text = JsonUtil::dump(request);
    // The counts of the week before a move are not this week's: unknown until these arrive.
    model.orderTotals.reset();
    try {
        const ApiResult reply = co_await m_service.getWidgetWSCTotalCounts(text);
        // now() below needs the notifier, so without it the model goes back with no counts; show
        // then stops at its own test.
        if (!self)
            co_return model;
        model.orderTotals =
            WeekSummaryCalendarTotalsModel::fromJsonList(ApiReply::acceptedRows(reply), now());
    } catch (const std::exception &) {
        // Shown as unknown counts; the week itself is still shown and reported.
    }
    co_return model;
}

QDateTime WidgetPWeekSummaryCalendar::now() const
{
    // Falls back to the system clock once the container is gone.
    return m_run ? m_run->read(runClockProvider).now() : QDateTime::currentDateTime();
}
