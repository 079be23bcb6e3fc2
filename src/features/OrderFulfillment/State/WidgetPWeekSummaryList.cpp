/*
 * Loads the order list one page at a time for the chosen dates and filters and publishes the rows
 * with their paging details. loadInitial stores the date choice and applyFilters the filters; both
 * then load page 1, and _buildParams merges the two into the request. loadPage numbers its calls
 * through m_generation, so an outdated reply is not published. A loaded page replaces the rows
 * held before instead of joining them.
 */
#include "WidgetPWeekSummaryList.h"

#include "core/models/ApiReply.h"

#include <QPointer>

#include <exception>

const Provider<WidgetPWeekSummaryList> widgetPWeekSummaryListProvider{
    "widgetPWeekSummaryList", [](ProviderContainer &) { return std::make_unique<WidgetPWeekSummaryList>(); },
    ProviderLifetime::KeepAlive};

QCoro::Task<> WidgetPWeekSummaryList::loadInitial(QString dateParamsJson)
{
    try {
        // Read into a local first, so that a choice that fails to parse or is no object leaves the
        // last good one in m_dateParams. An empty text is valid and means no date parameters.
        Json params = dateParamsJson.isEmpty() ? Json::object() : JsonUtil::parse(dateParamsJson);
        JsonUtil::requireObject(params, QStringLiteral("calendar choice"));
        m_dateParams = std::move(params);
    } catch (const std::exception &e) {
        setState(state().copyWith({.isLoading = false, .error = QString::fromUtf8(e.what())}));
        co_return;
    }
    co_await loadPage(1);
}

QCoro::Task<> WidgetPWeekSummaryList::applyFilters(WeekSummaryListFilters filters)
{
    m_filters = std::move(filters);
    co_await loadPage(1);
}

QCoro::Task<> WidgetPWeekSummaryList::loadPage(int page)
{
    QPointer<WidgetPWeekSummaryList> self(this);
    const int generation = ++m_generation;
    setState(state().copyWith({.isLoading = true}));
    std::optional<QList<BhgOrderModel>> rows;
    QString error;
    try {
        const QString request = JsonUtil::dump(_buildParams(page));
        ApiResult reply = co_await m_service.getPagedOrderList(request);
        // Leaving without publishing is right for an outdated call: the newer one has set loading
        // and will end it.
        if (!self || generation != m_generation)
            co_return;
        rows = co_await ApiReply::records(std::move(reply), ApiReply::Refusal::Raise,
                                          &BhgOrderModel::fromJsonList);
    } catch (const std::exception &e) {
        error = ApiReply::failureText(e);
    }
    // Repeated because reading the records waits too, and because a failed call skips the first
    // test; an outdated error must not replace a newer page.
    if (!self || generation != m_generation)
        co_return;
    // Only a failure leaves this unset; an empty list is a success and goes on below.
    if (!rows) {
        setState(state().copyWith({.isLoading = false, .error = error}));
        co_return;
    }
    // The total comes with the rows: a page without rows counts none, never an earlier range's total.
    const int total = rows->isEmpty() ? 0 : int(rows->front().totalRecordCount);
    // A full page is taken to have more after it: with a page size of 20, 20 rows set hasMore and
    // 19 clear it. Like the total, this is read before the rows are moved away.
    const bool full = rows->size() == pageSize;
    setState(state().copyWith(
        {.items = std::move(*rows), .isLoading = false, .hasMore = full, .page = page, .totalCount = total}));
}

void WidgetPWeekSummaryList::updateListItem(const BhgOrderModel &order)
{
    QList<BhgOrderModel> items = state().items.toList();
    for (BhgOrderModel &item : items) {
        // An order that is not on the held page is not added.
        if (item.id == order.id)
            item = order;
    }
    // The error is passed along so that replacing a row keeps the current message.
    setState(state().copyWith({.items = std::move(items), .error = state().error}));
}

Json WidgetPWeekSummaryList::_buildParams(int page) const
{
    Json statuses = Json::array();
    for (qint64 status : m_filters.orderStatusFilter)
        statuses.push_back(status);
    Json params = Json::object();
    params["paging_page"] = page;
    params["paging_limit"] = pageSize;
    params["orderStatusFilter"] = std::move(statuses);
    // The order decides which value wins: a date parameter replaces a paging or status key of the
    // same name, while the filters and the sort written below replace a date parameter.
    for (const auto &[key, value] : m_dateParams.items())
        params[key] = value;
    if (!m_filters.searchText.isEmpty())
        params["SearchKey"] = JsonUtil::toStd(m_filters.searchText);
    if (m_filters.shipMethodFilter)
        params["shipMethodFilter"] = *m_filters.shipMethodFilter;
    if (m_filters.assignedToFilter && !m_filters.assignedToFilter->isEmpty())
        params["assignedToFilter"] = JsonUtil::toStd(*m_filters.assignedToFilter);
    if (m_filters.priorityFilter)
        params["priorityFilter"] = *m_filters.priorityFilter;
    params["sortField"] = JsonUtil::toStd(m_filters.sortField);
    params["sortDirection"] = JsonUtil::toStd(m_filters.sortDirection);
    return params;
}
