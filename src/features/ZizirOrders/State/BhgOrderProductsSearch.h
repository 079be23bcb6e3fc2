#pragma once

#include "core/models/PagedListNotifier.h"
#include "core/models/PaginatedState.h"
#include "features/ZizirOrders/Data/BhgStoresService.h"
#include "features/ZizirOrders/Model/BHGZizirProductModel.h"
#include "lib/state/ProviderContainer.h"

#include <QPointer>

// The catalogue search of the product search page, 20 products a page. Its inputs (customer type, search
// text, inventory filter) are read from the order in progress at each request; the page stores them there
// and then calls `loadInitial`. The newest request wins: a first page started later drops the replies of
// earlier first and further pages. A further page that fails is asked again by the next `loadMore`.
class BhgOrderProductsSearch : public PagedListNotifier<PaginatedState<BHGZizirProductModel>> {
public:
    static inline const QString NoResults = QStringLiteral("no results found");

    explicit BhgOrderProductsSearch(ProviderContainer &run);

    QCoro::Task<> loadInitial() { return PagedListNotifier::loadInitial(QString()); }
    QCoro::Task<> loadMore() { return loadNextPage(QString()); }

protected:
    QCoro::Task<ApiResult> select(QString request) override;
    // Keys in the server's order, from the order in progress (none while it is not loaded).
    Json pageRequest(const QString &filter, int page) const override;
    // An empty first page fails with NoResults.
    PaginatedState<BHGZizirProductModel> firstPage(QList<BHGZizirProductModel> items,
                                                   const Json &request) const override;

private:
    QPointer<ProviderContainer> m_run;
    BhgStoresService m_service;
};

extern const Provider<BhgOrderProductsSearch> bhgOrderProductsSearchProvider;
