#pragma once

#include "features/OrderFulfillment/Model/WeekSummaryCalendarModel.h"
#include "features/ZizirOrders/Data/OrderFulfillmentService.h"
#include "lib/state/AsyncValue.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>
#include <QPointer>

// The fulfillment calendar's week: starts at the week of the run's today, moves by whole weeks, and
// selects or clears one day. Each move publishes loading (carrying the week being left), then the week
// with its counts. Moves are numbered: a reply to a move that a newer one replaced is dropped, so the
// newest move decides the week and loading lasts until it answers. It never publishes an error.
class WidgetPWeekSummaryCalendar : public StateNotifier<AsyncValue<WeekSummaryCalendarModel>> {
public:
    explicit WidgetPWeekSummaryCalendar(ProviderContainer &run);

    void onCreated() override;

    QCoro::Task<> next() { return _shiftWeek(7); }
    QCoro::Task<> previous() { return _shiftWeek(-7); }
    // The week of today, with today selected.
    QCoro::Task<> today();
    // Selects that day, or clears the selection when it is the selected day; no server call.
    void updateDateSelected(const QDateTime &date);

private:
    QCoro::Task<> _shiftWeek(int days);
    // Publishes loading, then `model` with its week's counts unless a newer move came meanwhile.
    QCoro::Task<> show(WeekSummaryCalendarModel model);
    // The model with the week's counts; with no counts (none) when they could not be fetched.
    QCoro::Task<WeekSummaryCalendarModel> _fetchWeekData(WeekSummaryCalendarModel model);
    QDateTime now() const;

    QPointer<ProviderContainer> m_run;
    OrderFulfillmentService m_service;
    int m_generation = 0;
};

extern const Provider<WidgetPWeekSummaryCalendar> widgetPWeekSummaryCalendarProvider;
