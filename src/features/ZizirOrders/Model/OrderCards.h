#pragma once

#include "BhgOrderModel.h"
#include "core/models/DetailRow.h"
#include "core/models/OrderSummary.h"

#include <QList>

#include <optional>

// The two order pages (the store order, the fulfillment order) show the same cards of an order and tell
// them apart only by these choices.
struct OrderCardChoices {
    bool channelBeforeCreator = false; // the summary's "Channel" before its "Created by"
    bool emptyCardsShow = false;       // a card that applies but has no rows still shows its header
};

namespace OrderCards {

// The reference ("—" without one), both statuses and the figures: "Placed" when set, "Items", then
// "Created by" and "Channel" when not empty, in the order of the choices.
OrderSummary summary(const BhgOrderModel &order, const OrderCardChoices &choices);
// "Zizir Information": "Company" and "Contact"; none for an order that is not for one of the company's
// own stores.
std::optional<QList<DetailRow>> zizirRows(const BhgOrderModel &order);
// "Delivery Address" of the first address: "Address", "Phone", "Email"; none without an address.
std::optional<QList<DetailRow>> addressRows(const BhgOrderModel &order);

} // namespace OrderCards
