// How the fulfillment order view reads an order's assignee and words its activity log and comments.

#include "features/OrderFulfillment/State/OrderAssignee.h"
#include "features/OrderFulfillment/State/OrderComment.h"

#include <gtest/gtest.h>

// The number and the nobody flag are checked together because they can disagree: "-3" still reads
// as -3 yet counts as nobody, so a nonzero number alone does not mean an assignee. Text that is
// not a whole number reads as 0, and "2.5" is not cut down to 2.
TEST(FulfillmentOrderRules, AnAssigneeIsAWholeNumberOfAtLeastOneAndAnythingElseIsNobody)
{
    const struct {
        QString assignedTo;
        qint64 number;
        bool nobody;
    } cases[] = {{QString(), 0, true},
                 {QStringLiteral("0"), 0, true},
                 {QStringLiteral("-3"), -3, true},
                 {QStringLiteral("abc"), 0, true},
                 {QStringLiteral("2.5"), 0, true},
                 {QStringLiteral("4"), 4, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(OrderAssignee::number(c.assignedTo), c.number) << c.assignedTo.toStdString();
        EXPECT_EQ(OrderAssignee::isNobody(c.assignedTo), c.nobody) << c.assignedTo.toStdString();
    }
}

TEST(FulfillmentOrderRules, EntriesAreTitledByKindAndOnlyKindTwoNamesItsStatus)
{
    // Status 4 recurs under kinds 1, 2 and 3 so that only the kind can change the title. Kind 9,
    // not one of the first three, falls back to a bare "Status Change" even though it carries a
    // status.
    const struct {
        qint64 kind, status;
        QString title;
    } cases[] = {{1, 4, QStringLiteral("Order Created")},
                 {2, 4, QStringLiteral("Status Change → Processing")},
                 {2, 42, QStringLiteral("Status Change → Draft")},
                 {3, 4, QStringLiteral("Comment")},
                 {9, 1, QStringLiteral("Status Change")}};
    for (const auto &c : cases) {
        BHGOrderSessionModel entry;
        entry.sessionTypeID = c.kind;
        entry.orderStatus = c.status;
        EXPECT_EQ(OrderComment::entryTitle(entry), c.title) << c.kind << "/" << c.status;
    }
}

TEST(FulfillmentOrderRules, ACommentIsSentAsTypedAndOnlyAnEmptyOneIsRefused)
{
    EXPECT_EQ(OrderComment::check(QString()), QStringLiteral("Comment is required"));
    // A result of nullopt means the comment is accepted. A single space passes, so the check does
    // not trim first.
    EXPECT_EQ(OrderComment::check(QStringLiteral(" ")), std::nullopt);
    BhgOrderModel order = BhgOrderModel::empty();
    order.id = 7;
    order.referenceNumber = QStringLiteral("R-7");
    // The whole JSON text is compared, so key order and spacing count as well as values. The
    // spaces around "a" must survive.
    EXPECT_EQ(OrderComment::request(order, QStringLiteral(" a ")),
              QStringLiteral(R"({"ReferenceNumber":"R-7","orderID":7,"Remarks":" a ","sessionTypeID":3})"));
    // Without an order both order keys stay in the body as null instead of being dropped.
    EXPECT_EQ(OrderComment::request(std::nullopt, QStringLiteral("x")),
              QStringLiteral(R"({"ReferenceNumber":null,"orderID":null,"Remarks":"x","sessionTypeID":3})"));
}
