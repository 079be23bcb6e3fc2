#pragma once

#include "core/models/PaginatedState.h"
#include "features/ZizirOrders/Data/OrderFulfillmentService.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The filters, sort and search of the fulfillment list; the defaults are what "reset" gives back.
struct WeekSummaryListFilters {
    std::optional<QString> assignedToFilter{}; // a user ID in decimal; none or "" means every user
    std::optional<qint64> priorityFilter{};    // a BhgOrderPriorityType id; 0 is a choice of its own
    QString searchText{};
    std::optional<qint64> shipMethodFilter{};
    QString sortDirection = QStringLiteral("DESC");
    QString sortField = QStringLiteral("createdDate");
    QList<qint64> orderStatusFilter = {0, 1, 2, 3, 4, 5, 6, 7, 8}; // every BhgOrderStatusType
};

// The fulfillment list: one page of 30 orders of the calendar's week or day at a time, each load replacing
// the page. It lives for the run, so the page and the filters outlast the screen. Loads are numbered: a
// reply to a load that a newer one has replaced is dropped, and loading lasts until the newest answers.
// The total is the newest page's: a page without rows holds a total of 0.
class WidgetPWeekSummaryList : public StateNotifier<PaginatedState<BhgOrderModel>> {
public:
    static constexpr int pageSize = 30;

    const WeekSummaryListFilters &filters() const { return m_filters; }

    // The calendar's choice as a JSON object text ("" for none); then page 1.
    QCoro::Task<> loadInitial(QString dateParamsJson);
    QCoro::Task<> loadPage(int page);
    // Replaces every filter, keeps the calendar's choice; then page 1.
    QCoro::Task<> applyFilters(WeekSummaryListFilters filters);
    QCoro::Task<> resetFilters() { return applyFilters({}); }
    // Puts a changed order in place of every row with its id; no server call.
    void updateListItem(const BhgOrderModel &order);

private:
    Json _buildParams(int page) const;

    OrderFulfillmentService m_service;
    Json m_dateParams = Json::object();
    WeekSummaryListFilters m_filters;
    int m_generation = 0;
};

extern const Provider<WidgetPWeekSummaryList> widgetPWeekSummaryListProvider;
