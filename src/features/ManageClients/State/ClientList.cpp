/*
 * Loads clients page by page and publishes each step as a state: a first page starts a new list,
 * later pages are added to it, and a deletion takes clients out of what is loaded. Requests run on
 * a copy of the facade, and after each wait the code checks that this object still exists before
 * it touches the state. The request counter, raised by loadInitial and only read by loadMore,
 * tells whether a reply still belongs to the current list.
 */
#include "ClientList.h"

#include "core/models/ApiException.h"
#include "core/models/ApiReply.h"
#include "lib/zone/Zone.h"

#include <QPointer>
#include <QTimer>

namespace {

// The clients of a reply; raises for a refusal or a reply that is not an array of clients.
QList<ClientModel> clientsOf(const ApiResult &result)
{
    // Throwing here lets both loads treat a refusal and an unreadable reply in the same catch
    // block.
    if (result.BHGResposneBase.Status != 1)
        throw ApiException(result.BHGResposneBase.Message);
    return ClientModel::fromJsonList(JsonUtil::parse(result.apiResponse));
}

} // namespace

const Provider<ClientList> clientListProvider{
    "clientListProvider", [](ProviderContainer &) { return std::make_unique<ClientList>(); }};

// The state is loading from the start, so hasEndRow is false and no next page is asked for through
// the end row before the first one has arrived.
ClientList::ClientList(ManageClientsFacade facade)
    : StateNotifier(ClientPaginatedState{{.isLoading = true}}), m_facade(std::move(facade))
{
}

void ClientList::onCreated()
{
    // With `this` as the timer's context, the call is dropped if the object is destroyed before
    // the timer fires.
    QTimer::singleShot(0, this, [this] { Zone::spawn(loadInitial()); });
}

QCoro::Task<> ClientList::loadInitial(qint64 clientTypeFilter, QString searchKey)
{
    // Raised before the wait, so older replies are stale at once: if request 1 is still waiting
    // when request 2 starts, its reply finds 2 in the counter and is dropped.
    const int request = ++m_requestCounter;
    ClientPaginatedState fresh;
    fresh.isLoading = true;
    fresh.searchKey = searchKey;
    fresh.clientTypeFilter = clientTypeFilter;
    setState(fresh);

    QPointer<ClientList> self(this);
    const ManageClientsFacade facade = m_facade;
    const ApiResult result = co_await facade.getClientList(clientTypeFilter, 1, searchKey);
    // `self` is tested first, because reading the counter of a destroyed object would be invalid.
    if (!self || request != m_requestCounter)
        co_return;
    try {
        QList<ClientModel> clients = clientsOf(result);
        // A full page is taken to mean that more follow. If the last page happens to be exactly
        // full, one further request brings an empty page, and that ends the paging.
        const bool full = clients.size() == pageSize;
        setState(
            state().copyWith({.items = std::move(clients), .isLoading = false, .hasMore = full, .page = 1}));
    } catch (const std::exception &e) {
        setState(state().copyWith({.isLoading = false, .error = ApiReply::failureText(e)}));
    }
}

QCoro::Task<> ClientList::loadMore()
{
    if (state().isLoadingMore || !state().hasMore)
        co_return;
    // The counter is read, not raised, since a next page belongs to the first load before it.
    // isLoadingMore is set before the wait, so a second call returns at the check above.
    const int request = m_requestCounter;
    const int page = state().page + 1;
    setState(state().copyWith({.isLoadingMore = true}));

    QPointer<ClientList> self(this);
    const ManageClientsFacade facade = m_facade;
    const ApiResult result = co_await facade.getClientList(state().clientTypeFilter, page, state().searchKey);
    // A page of an earlier search or filter belongs to a list that is no longer shown.
    if (!self || request != m_requestCounter)
        co_return;
    try {
        QList<ClientModel> clients = clientsOf(result);
        const bool full = clients.size() == pageSize;
        // Built on the state as it is after the wait, so a client deleted meanwhile does not come
        // back.
        ClientPaginatedState next = state().copyWith({.isLoadingMore = false, .hasMore = full, .page = page});
        next.appendPage(std::move(clients));
        next.nextPageFailed = false;
        setState(std::move(next));
    } catch (const std::exception &) {
        // page and hasMore keep their values, so the next loadMore asks for the same page again.
        // nextPageFailed is not among the fields of Changes and is therefore set on the copy.
        ClientPaginatedState next = state().copyWith({.isLoadingMore = false});
        next.nextPageFailed = true;
        setState(std::move(next));
    }
}

QCoro::Task<> ClientList::loadMoreUnlessFailed()
{
    if (!state().nextPageFailed)
        co_await loadMore();
}

QCoro::Task<bool> ClientList::deleteClient(qint64 id)
{
    QPointer<ClientList> self(this);
    const ManageClientsFacade facade = m_facade;
    const ApiResult result = co_await facade.deleteClient(id);
    if (result.BHGResposneBase.Status != 1)
        co_return false;
    // The server has already deleted the client, so the answer stays true when this object is
    // gone; only the list update is skipped.
    if (self) {
        QList<ClientModel> items = state().items.toList();
        items.removeIf([id](const ClientModel &client) { return client.id == id; });
        setState(state().copyWith({.items = std::move(items)}));
    }
    co_return true;
}
