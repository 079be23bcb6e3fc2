#pragma once

#include "core/models/PaginatedState.h"
#include "features/ManageClients/Model/ClientModel.h"

// The client list's pages, with the search and type filter they were loaded for. A list for another
// search or filter is always a fresh state, never a copy.
struct ClientPaginatedState : PaginatedState<ClientModel> {
    QString searchKey;
    qint64 clientTypeFilter = 0; // 0: all types, otherwise a ClientType id
    // The last next-page load failed. The end row then waits for the user (a scroll to the end, a
    // refresh): asking again as soon as the failure redraws it would ask without end while it is in view.
    bool nextPageFailed = false;

    // Whether the list ends with the row that asks for the next page.
    bool hasEndRow() const { return !isLoading && hasMore; }

    struct Changes {
        std::optional<QList<ClientModel>> items{};
        std::optional<bool> isLoading{};
        std::optional<bool> isLoadingMore{};
        std::optional<bool> hasMore{};
        std::optional<int> page{};
        std::optional<QString> error{};
    };

    // Fields not given keep their values, except `error`, which is cleared; search and filter are kept.
    ClientPaginatedState copyWith(Changes changes) const
    {
        ClientPaginatedState next = *this;
        static_cast<PaginatedState<ClientModel> &>(next) =
            PaginatedState::copyWith({.items = std::move(changes.items),
                                      .isLoading = changes.isLoading,
                                      .isLoadingMore = changes.isLoadingMore,
                                      .hasMore = changes.hasMore,
                                      .page = changes.page,
                                      .error = std::move(changes.error),
                                      .totalCount = 0});
        return next;
    }
};
