#pragma once

#include "BhgOrderSession.h"

#include <QCoroTask>

#include <optional>

// Placing the order of the new-order page: the lines that can ship on its date go out with status 1, the
// rest stay in the cart, and the entered customer is saved as a client when asked for.
namespace NewOrderSubmission {

struct Outcome {
    ApiResult order;
    // The client save's result, when one was made.
    std::optional<ApiResult> client;
    int remainingLines = 0;
};

// `order` is the order as the page shows it. After a client save that succeeded while lines remain, the
// remaining cart stops asking for it, so placing the rest does not save the client twice.
QCoro::Task<Outcome> place(BhgOrderSession &session, BhgOrderModel order);

// Saves the customer typed on an order as a new client (its first address and first contact, neither
// default); success without a call when the order has no customer information.
QCoro::Task<ApiResult> saveClientFromOrder(BhgOrderModel order);

} // namespace NewOrderSubmission
