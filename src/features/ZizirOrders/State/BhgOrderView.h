#pragma once

#include "features/ZizirOrders/Data/BhgStoresService.h"
#include "features/ZizirOrders/Data/OrderFulfillmentService.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "lib/state/AsyncValue.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>
#include <QString>

// The one order open for viewing, with its activity log: the order lists and the fulfillment screens load
// it by id, comment on it and save its build rows. It always holds an order (blank at first), also while
// it reloads and after a failed load, so the last opened order stays readable. A load that the server
// answers with no order holds the blank order (id 0).
class BhgOrderView : public StateNotifier<AsyncValue<BhgOrderModel>> {
public:
    static inline const QString LoadFailed =
        QStringLiteral("An error has occured while processing the request. Please try again later.");

    BhgOrderView();

    // The order of the request ({"ID": id}) with its activity log. A failed fetch (refused, lost or
    // unreadable) gives the blank order with a failing `bresp` and leaves the error in the state beside the
    // order held before. Each call returns its own order; only the newest call sets the state.
    QCoro::Task<BhgOrderModel> loadOrder(QString request);
    // Adds a comment ({"ReferenceNumber", "orderID", "Remarks", "sessionTypeID": 3}); the order's `bresp`
    // becomes the reply's result. The log itself is reloaded by the caller.
    QCoro::Task<BhgOrderModel> orderSessionLogInsert(QString json);
    // Saves `line`'s build rows on the server and gives the reply's result (also in the order's `bresp`)
    // as soon as it comes; the order shows the rows while they are sent and keeps them only when the server
    // took them. The order is then reloaded, whatever the reply said, without the caller waiting for it.
    QCoro::Task<BaseResult> updateProductOrderBuildItem(BHGZizirProductModel line);

private:
    const BhgOrderModel &order() const { return state().value(); }
    QCoro::Task<BhgOrderModel> fetch(QString request);
    QCoro::Task<> reload(qint64 orderId);

    BhgStoresService m_stores;
    OrderFulfillmentService m_fulfillment;
    int m_newestLoad = 0;
};

extern const Provider<BhgOrderView> bhgOrderViewProvider;
