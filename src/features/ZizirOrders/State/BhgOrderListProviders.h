#pragma once

#include "features/ZizirOrders/Data/BhgStoresService.h"
#include "features/ZizirOrders/Model/ZizirOrderManagePaginatedState.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// One paged list of orders by status. It loads its first page when created; `loadMore` appends the next.
// A failed first page shows as the state's error; a failed further page changes nothing but the
// loading-more flag, so scrolling again retries it.
template <typename State> class BhgOrderList : public StateNotifier<State> {
public:
    void onCreated() override;

    // Page 1 with the caller's filter keys (a JSON object as text).
    QCoro::Task<> loadInitial(QString filterText);
    // The page after the current one; nothing while one is loading or after a short page.
    QCoro::Task<> loadMore(QString filterText);

    // The filter of the list's first page, which its further pages repeat.
    const QString &filter() const { return m_filter; }
    int pageSize() const { return m_pageSize; }
    const QList<qint64> &statusFilter() const { return m_statusFilter; }

protected:
    // `keepsPaging`: a new first load leaves the paging fields as they are until it ends.
    BhgOrderList(State starting, int pageSize, QList<qint64> statusFilter, QString initialFilter,
                 bool keepsPaging = false);

private:
    int m_pageSize;
    QList<qint64> m_statusFilter;
    QString m_initialFilter;
    QString m_filter;
    bool m_keepsPaging;
    BhgStoresService m_service;
};

using BhgOrderPage = PaginatedState<BhgOrderModel>;

// Submitted and assigned orders, for administration.
class BhgOrderManageList : public BhgOrderList<ZizirOrderManagePaginatedState> {
public:
    BhgOrderManageList();
};
// Submitted and assigned orders.
class BhgOrderPendingList : public BhgOrderList<BhgOrderPage> {
public:
    BhgOrderPendingList();
};
// Orders in processing (status 4).
class BhgOrderShippedList : public BhgOrderList<BhgOrderPage> {
public:
    BhgOrderShippedList();
};
// Shipped orders (status 5).
class BhgOrderCompletedList : public BhgOrderList<BhgOrderPage> {
public:
    BhgOrderCompletedList();
};

extern const Provider<BhgOrderManageList> bhgOrderManageListProvider;
extern const Provider<BhgOrderPendingList> bhgOrderPendingListProvider;
extern const Provider<BhgOrderShippedList> bhgOrderShippedListProvider;
extern const Provider<BhgOrderCompletedList> bhgOrderCompletedListProvider;
