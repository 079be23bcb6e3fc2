/*
 * Turns one order into the contents of its cards: a summary with statuses and figures, the
 * customer rows and the address rows. The functions only read the order and share no state, so
 * they can be called in any order. Texts come from OrderTexts, while tones are handed over as
 * functions of the theme and looked up when the card is drawn. The row builders return nullopt
 * when a card doesn't apply and an empty list when it applies but has nothing to say; callers need
 * that difference to decide on a bare header.
 */
#include "OrderCards.h"

#include "BhgOrderEnums.h"
#include "BhgOrderTones.h"
#include "OrderTexts.h"

#include <utility>

namespace OrderCards {

OrderSummary summary(const BhgOrderModel &order, const OrderCardChoices &choices)
{
    const auto status = BhgOrderStatusType::fromId(order.orderStatus);
    const auto fulfillment = BhgOrderFullFillmentStatusType::fromID(order.fulfillmentStatus);
    OrderSummary card;
    card.reference = order.referenceNumber.isEmpty() ? QStringLiteral("—") : order.referenceNumber;
    card.status = status.label();
    // The status is captured by value because the function runs after this call has returned. The
    // explicit return type matters too: without it the lambda would return a copy of the tone
    // instead of the theme's own.
    card.statusTone = [status](const AppTheme &theme) -> const AppTone & {
        return BhgOrderTones::status(theme, status);
    };
    card.fulfillment = OrderTexts::fulfillmentLabel(order.fulfillmentStatus);
    card.fulfillmentTone = [fulfillment](const AppTheme &theme) -> const AppTone & {
        return BhgOrderTones::fulfillment(theme, fulfillment);
    };
    if (order.createdDate)
        card.figures.append(
            {QStringLiteral("event"), QStringLiteral("Placed"), OrderTexts::date(order.createdDate)});
    card.figures.append(
        {QStringLiteral("inventory_2"), QStringLiteral("Items"), QString::number(order.itemCount)});
    OrderSummary::Figure people[] = {
        {QStringLiteral("person"), QStringLiteral("Created by"), order.createdBy.value_or(QString())},
        {QStringLiteral("devices"), QStringLiteral("Channel"), order.createdChannel.value_or(QString())}};
    // The swap comes before empty values are dropped, so it works on fixed positions; with only a
    // channel set, the result is the same either way.
    if (choices.channelBeforeCreator)
        std::swap(people[0], people[1]);
    for (const OrderSummary::Figure &figure : people)
        if (!figure.value.isEmpty())
            card.figures.append(figure);
    return card;
}

std::optional<QList<DetailRow>> zizirRows(const BhgOrderModel &order)
{
    // This has to come first, since the rows below read customerInfo without asking again.
    if (order.oaklineMarketZizirId <= 0 || !order.customerInfo)
        return std::nullopt;
    QList<DetailRow> rows;
    if (!order.customerInfo->companyName.isEmpty())
        rows.append({QStringLiteral("Company"), order.customerInfo->companyName});
    const QString contact =
        OrderTexts::personName(order.customerInfo->firstName, order.customerInfo->lastName);
    if (!contact.isEmpty())
        rows.append({QStringLiteral("Contact"), contact});
    return rows;
}

std::optional<QList<DetailRow>> addressRows(const BhgOrderModel &order)
{
    // front() is undefined on an empty list, hence the early return.
    if (order.addressAndContactInfoList.isEmpty())
        return std::nullopt;
    const BhgOrderCustomerAddresscontactInformation &entry = order.addressAndContactInfoList.front();
    QList<DetailRow> rows;
    for (const DetailRow &row : {DetailRow{QStringLiteral("Address"), OrderTexts::address(entry)},
                                 DetailRow{QStringLiteral("Phone"), entry.mobileNumber},
                                 DetailRow{QStringLiteral("Email"), entry.emailAddress}})
        if (!row.value.isEmpty())
            rows.append(row);
    return rows;
}

} // namespace OrderCards
