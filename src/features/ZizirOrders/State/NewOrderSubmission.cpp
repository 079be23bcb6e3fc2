#include "NewOrderSubmission.h"

#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "features/ZizirOrders/Model/CartAvailability.h"
#include "features/ZizirOrders/Model/NewOrderRules.h"

#include <QPointer>

namespace NewOrderSubmission {

QCoro::Task<Outcome> place(BhgOrderSession &session, BhgOrderModel order)
{
    QPointer<BhgOrderSession> alive(&session);
    const CartAvailability::CartSplit split =
        CartAvailability::splitCartForSubmission(order.products, order.shipDate);
    const BhgOrderModel sent = order.copyWith({.orderStatus = 1, .products = split.toSubmit});
    Outcome outcome{.remainingLines = int(split.remaining.size())};
    outcome.order = co_await session.saveOrderPartial(sent, split.remaining);
    if (outcome.order.BHGResposneBase.Status != 1)
        co_return outcome;
    if (order.saveClientOnOrderCreate && !NewOrderRules::hasSelectedClient(order)) {
        const ManageClientsFacade clients;
        outcome.client = co_await clients.saveClientFromOrder(sent);
        if (alive && outcome.client->BHGResposneBase.Status == 1 && outcome.remainingLines > 0)
            alive->updateSaveClientOnOrderCreate(false);
    }
    co_return outcome;
}

} // namespace NewOrderSubmission
