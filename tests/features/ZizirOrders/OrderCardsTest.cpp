// What the two order pages' cards show of an order, fed each page's choices.

#include "features/ZizirOrders/Model/OrderCards.h"

#include <gtest/gtest.h>

namespace {

// Reduces a summary to its labels in their order, so one comparison shows both which figures
// appear and how they are sorted.
QStringList figureLabels(const OrderSummary &summary)
{
    QStringList labels;
    for (const OrderSummary::Figure &figure : summary.figures)
        labels << figure.label;
    return labels;
}

} // namespace

TEST(OrderCards, TheSummaryOrdersItsFiguresByTheChoiceAndLeavesOutEmptyOnes)
{
    BhgOrderModel order = BhgOrderModel::empty();
    order.itemCount = 4;
    order.createdDate = QDateTime(QDate(2025, 1, 15), QTime(9, 0));
    order.createdBy = QStringLiteral("Oliver Reyes");
    order.createdChannel = QStringLiteral("Mobile");
    // For this status the summary is expected to read "Draft" and "New".
    order.orderStatus = 42;
    const OrderSummary store = OrderCards::summary(order, {.channelBeforeCreator = true});
    EXPECT_EQ(figureLabels(store), (QStringList{"Placed", "Items", "Channel", "Created by"}));
    const OrderSummary fulfillment = OrderCards::summary(order, {.channelBeforeCreator = false});
    EXPECT_EQ(figureLabels(fulfillment), (QStringList{"Placed", "Items", "Created by", "Channel"}));
    EXPECT_EQ(fulfillment.figures[0].value, QStringLiteral("Jan 15, 2025"));
    // An order without a reference number shows a dash in its place.
    EXPECT_EQ(fulfillment.reference, QStringLiteral("—"));
    EXPECT_EQ(fulfillment.status, QStringLiteral("Draft"));
    EXPECT_EQ(fulfillment.fulfillment, QStringLiteral("New"));

    // With date, creator and channel removed, their figures must disappear altogether and not stay
    // as empty entries; the item count remains.
    order.createdDate.reset();
    order.createdBy = QString();
    order.createdChannel.reset();
    order.referenceNumber = QStringLiteral("HMB-1");
    const OrderSummary bare = OrderCards::summary(order, {});
    EXPECT_EQ(figureLabels(bare), QStringList{"Items"});
    EXPECT_EQ(bare.figures[0].value, QStringLiteral("4"));
    EXPECT_EQ(bare.reference, QStringLiteral("HMB-1"));
}

TEST(OrderCards, StoreAndAddressCardsApplyOnlyWhenTheOrderHasThemAndKeepOnlyFilledRows)
{
    BhgOrderModel order = BhgOrderModel::empty();
    order.customerInfo = BhgOrderCustomerInformation{};
    order.customerInfo->firstName = QStringLiteral("Ada");
    EXPECT_FALSE(OrderCards::zizirRows(order).has_value()); // an outside customer's order
    order.oaklineMarketZizirId = 2;
    // The contact is the first name alone, with no space left over for the missing last name.
    EXPECT_EQ(OrderCards::zizirRows(order), (QList<DetailRow>{{"Contact", "Ada"}}));
    order.customerInfo = BhgOrderCustomerInformation{};
    // An empty list differs from no list: the order has a store, so the card applies, but there is
    // no row to fill it.
    EXPECT_EQ(OrderCards::zizirRows(order), std::optional(QList<DetailRow>{}));

    EXPECT_FALSE(OrderCards::addressRows(order).has_value());
    BhgOrderCustomerAddresscontactInformation address;
    address.city = QStringLiteral("Springfield");
    address.emailAddress = QStringLiteral("a@b.example");
    order.addressAndContactInfoList << address;
    // Only the city is filled, so the address line is just "Springfield", without separators for
    // the empty parts, and a row for anything else is left out.
    EXPECT_EQ(OrderCards::addressRows(order),
              (QList<DetailRow>{{"Address", "Springfield"}, {"Email", "a@b.example"}}));
}
