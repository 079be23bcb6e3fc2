#pragma once

#include "ClientPaginatedState.h"
#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>

// The paged client list of the list screen and the order's client picker. Every first-page load takes a
// number from the request counter; a reply (of a first or a next page) that arrives after a later
// first-page load has started is dropped.
class ClientList : public StateNotifier<ClientPaginatedState> {
public:
    static constexpr int pageSize = ManageClientsFacade::pageLimit;

    explicit ClientList(ManageClientsFacade facade = {});

    // Starts a first load for all types and an empty search once the current event is handled.
    void onCreated() override;

    QCoro::Task<> loadInitial(qint64 clientTypeFilter = 0, QString searchKey = {});
    // The next page of the current search and filter; nothing while one loads or none is expected. A
    // failure only clears isLoadingMore and marks nextPageFailed.
    QCoro::Task<> loadMore();
    // loadMore as the end row asks when it is drawn: not again after a failure, until the user asks
    // (loadMore) or the list is loaded afresh.
    QCoro::Task<> loadMoreUnlessFailed();
    // True, with every client of that id removed from the list, when the server deleted it.
    QCoro::Task<bool> deleteClient(qint64 id);

private:
    ManageClientsFacade m_facade;
    int m_requestCounter = 0;
};

extern const Provider<ClientList> clientListProvider;
