/*
 * Fetches orders one page at a time and gathers them in the notifier's state. loadInitial()
 * replaces the list and loadMore() appends to it. Both go through fetchPage(), which builds the
 * request text, calls the service and turns a bad filter, a refusal or unreadable rows into an
 * error text instead of an exception. The list classes at the end differ in their constructor
 * arguments and state type, and each is created through its own provider.
 */
#include "BhgOrderListProviders.h"

#include "core/models/ApiReply.h"
#include "lib/zone/Zone.h"

#include <QPointer>

namespace {

// The outcome of one fetch. When error is set, the empty orders list says nothing about the
// server's data, so error must be checked first.
struct OrderPage {
    QList<BhgOrderModel> orders;
    std::optional<QString> error;
};

// The caller's keys first, then the paging keys and the status filter (a key already there keeps its
// place and takes the new value).
QString pageRequest(const QString &filterText, int page, int limit, const QList<qint64> &statusFilter)
{
    Json request = JsonUtil::parse(filterText);
    JsonUtil::requireObject(request, QStringLiteral("order list filter"));
    Json statuses = Json::array();
    for (qint64 status : statusFilter)
        statuses.push_back(status);
    request["paging_page"] = page;
    request["paging_limit"] = limit;
    request["orderStatusFilter"] = std::move(statuses);
    return JsonUtil::dump(request);
}

QCoro::Task<OrderPage> fetchPage(IBhgStoresService &service, QString filterText, int page, int limit,
                                 QList<qint64> statusFilter)
{
    QString request;
    try {
        request = pageRequest(filterText, page, limit, statusFilter);
    } catch (const JsonUtil::JsonReadError &e) {
        co_return OrderPage{.error = QString::fromUtf8(e.what())};
    }
    ApiResult reply = co_await service.loadOrdersList(request);
    // Only status 1 counts as success; the message of a refusal becomes the error text as it
    // stands, and the rows are not read.
    if (reply.BHGResposneBase.Status != 1)
        co_return OrderPage{.error = reply.BHGResposneBase.Message};
    const auto readOrders = [](const Json &rows) { return BhgOrderModel::fromJsonList(rows); };
    try {
        // Named: GCC 12 destroys a temporary inside an await twice.
        QList<BhgOrderModel> orders =
            co_await ApiReply::records(std::move(reply), ApiReply::Refusal::Raise, readOrders);
        co_return OrderPage{.orders = std::move(orders)};
    } catch (const std::exception &e) {
        co_return OrderPage{.error = ApiReply::failureText(e)};
    }
}

} // namespace

template <typename State>
BhgOrderList<State>::BhgOrderList(State starting, int pageSize, QList<qint64> statusFilter,
                                  QString initialFilter, bool keepsPaging)
    : StateNotifier<State>(std::move(starting)), m_pageSize(pageSize),
      m_statusFilter(std::move(statusFilter)), m_initialFilter(std::move(initialFilter)),
      m_keepsPaging(keepsPaging)
{
}

template <typename State> void BhgOrderList<State>::onCreated()
{
    Zone::spawn(loadInitial(m_initialFilter));
}

template <typename State> QCoro::Task<> BhgOrderList<State>::loadInitial(QString filterText)
{
    // The notifier may be destroyed during the fetch, so self is checked after the wait before a
    // member is touched.
    QPointer<BhgOrderList> self(this);
    // Set before the fetch, so filter() already gives the new filter while its first page is
    // loading.
    m_filter = filterText;
    if (m_keepsPaging)
        this->setState(this->state().copyWith({.items = QList<BhgOrderModel>{}, .isLoading = true}));
    else
        this->setState(this->state().copyWith({.items = QList<BhgOrderModel>{},
                                               .isLoading = true,
                                               .isLoadingMore = false,
                                               .hasMore = true,
                                               .page = 1}));
    QCoro::Task<OrderPage> fetch = fetchPage(m_service, filterText, 1, m_pageSize, m_statusFilter);
    const OrderPage page = co_await std::move(fetch);
    if (!self)
        co_return;
    if (page.error) {
        this->setState(this->state().copyWith({.isLoading = false, .error = page.error}));
        co_return;
    }
    // A full page is taken as a sign of more. With 20 orders and a page size of 10, page 2 is full
    // too, and only the empty page 3 sets hasMore to false.
    this->setState(this->state().copyWith(
        {.items = page.orders, .isLoading = false, .hasMore = page.orders.size() == m_pageSize, .page = 1}));
}

template <typename State> QCoro::Task<> BhgOrderList<State>::loadMore(QString filterText)
{
    if (this->state().isLoadingMore || !this->state().hasMore)
        co_return;
    QPointer<BhgOrderList> self(this);
    // Paging never touches the first page's error text.
    this->setState(this->state().copyWith({.isLoadingMore = true, .error = this->state().error}));
    // The state's page moves on only after a success: if page 3 fails, the state stays at 2 and
    // the next call asks for 3 again.
    const int next = this->state().page + 1;
    QCoro::Task<OrderPage> fetch = fetchPage(m_service, filterText, next, m_pageSize, m_statusFilter);
    OrderPage page = co_await std::move(fetch);
    if (!self)
        co_return;
    if (page.error) {
        this->setState(this->state().copyWith({.isLoadingMore = false, .error = this->state().error}));
        co_return;
    }
    // Measured before the orders are moved into the state, after which the list's size can no
    // longer be relied on.
    const bool full = page.orders.size() == m_pageSize;
    this->updateState([&](State &state) {
        state.appendPage(std::move(page.orders));
        state.isLoadingMore = false;
        state.hasMore = full;
        state.page = next;
    });
}

// The member functions are defined in this source file, so other sources can link only against the
// state types instantiated here; a list with a new state type needs its own line.
template class BhgOrderList<ZizirOrderManagePaginatedState>;
template class BhgOrderList<BhgOrderPage>;

BhgOrderManageList::BhgOrderManageList()
    : BhgOrderList(ZizirOrderManagePaginatedState(true), 10, {1, 2}, QStringLiteral("{}"), true)
{
}

BhgOrderPendingList::BhgOrderPendingList()
    : BhgOrderList({.isLoading = true}, 10, {1, 2}, QStringLiteral("{}"))
{
}

BhgOrderShippedList::BhgOrderShippedList() : BhgOrderList({.isLoading = true}, 20, {4}, QStringLiteral("{}"))
{
}

// The starting filter already holds the status key; pageRequest() writes the same list over it, so
// the key is still sent once.
BhgOrderCompletedList::BhgOrderCompletedList()
    : BhgOrderList({.isLoading = true}, 20, {5}, QStringLiteral(R"({"orderStatusFilter":[5]})"))
{
}

const Provider<BhgOrderManageList> bhgOrderManageListProvider{
    "bhgOrderManageList", [](ProviderContainer &) { return std::make_unique<BhgOrderManageList>(); }};
const Provider<BhgOrderPendingList> bhgOrderPendingListProvider{
    "bhgOrderPendingList", [](ProviderContainer &) { return std::make_unique<BhgOrderPendingList>(); }};
const Provider<BhgOrderShippedList> bhgOrderShippedListProvider{
    "bhgOrderShippedList", [](ProviderContainer &) { return std::make_unique<BhgOrderShippedList>(); }};
const Provider<BhgOrderCompletedList> bhgOrderCompletedListProvider{
    "bhgOrderCompletedList", [](ProviderContainer &) { return std::make_unique<BhgOrderCompletedList>(); }};
