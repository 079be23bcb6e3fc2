/*
 * Splits the cart by ship date, sends the lines that can go now through the session, and then may
 * save the typed customer as a client. `place` awaits these calls one after the other, because the
 * client save depends on the order's answer having Status 1. Whether to save is read from the
 * order as it was passed in, while the saved client is built from `sent`, the copy that was
 * submitted.
 */
#include "NewOrderSubmission.h"

#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "features/ZizirOrders/Model/CartAvailability.h"
#include "features/ZizirOrders/Model/NewOrderRules.h"

#include <QPointer>

namespace {

ClientModel clientFromOrder(const BhgOrderModel &order)
{
    // Dereferenced unchecked, so the caller must have made sure that `customerInfo` is set, as
    // `saveClientFromOrder` does.
    const BhgOrderCustomerInformation &customer = *order.customerInfo;
    ClientModel client = ClientModel::empty();
    client.clientTypeId = customer.isCompany == 1 ? ClientType(ClientType::company).id()
                                                  : ClientType(ClientType::personal).id();
    client.companyName = customer.companyName;
    client.firstName = customer.firstName;
    client.lastName = customer.lastName;
    if (!order.addressAndContactInfoList.isEmpty()) {
        const auto &entry = order.addressAndContactInfoList.first();
        client.addresses = {ClientAddressModel::empty().copyWith({.address1 = entry.address1,
                                                                  .address2 = entry.address2,
                                                                  .city = entry.city,
                                                                  .state = entry.state,
                                                                  .country = entry.country,
                                                                  .zipCode = entry.zipCode})};
    }
    if (!order.contactPersonsList.isEmpty()) {
        const auto &person = order.contactPersonsList.first();
        client.contacts = {ClientContactModel::empty().copyWith({.firstName = person.firstName,
                                                                 .lastName = person.lastName,
                                                                 .mobileNumber = person.mobileNumber,
                                                                 .emailAddress = person.emailAddress})};
    }
    return client;
}

} // namespace

namespace NewOrderSubmission {

QCoro::Task<Outcome> place(BhgOrderSession &session, BhgOrderModel order)
{
    // The session can be destroyed while a call is awaited; this pointer then turns null and the
    // cart update below is skipped.
    QPointer<BhgOrderSession> alive(&session);
    const CartAvailability::CartSplit split =
        CartAvailability::splitCartForSubmission(order.products, order.shipDate);
    const BhgOrderModel sent = order.copyWith({.orderStatus = 1, .products = split.toSubmit});
    Outcome outcome{.remainingLines = int(split.remaining.size())};
    outcome.order = co_await session.saveOrderPartial(sent, split.remaining);
    // A refused order ends here: no client is saved, `client` stays unset, and the cart's wish to
    // save one is left as it was for another try.
    if (outcome.order.BHGResposneBase.Status != 1)
        co_return outcome;
    if (order.saveClientOnOrderCreate && !NewOrderRules::hasSelectedClient(order)) {
        outcome.client = co_await saveClientFromOrder(sent);
        // With five lines of which three were sent, two remain and the flag is cleared. With none
        // remaining, or after a failed client save, it is left alone.
        if (alive && outcome.client->BHGResposneBase.Status == 1 && outcome.remainingLines > 0)
            alive->updateSaveClientOnOrderCreate(false);
    }
    co_return outcome;
}

QCoro::Task<ApiResult> saveClientFromOrder(BhgOrderModel order)
{
    if (!order.customerInfo)
        co_return ApiResult::empty();
    const ManageClientsFacade clients;
    ClientModel client = clientFromOrder(order);
    co_return co_await clients.saveClient(std::move(client));
}

} // namespace NewOrderSubmission
