/*
 * Checks how the order enums turn ids into values and labels, and how the session entry and the
 * product view session read and write JSON. The enum cases compare the text of converted values.
 * The session entry is read from parsed literals, and input it must refuse is checked by the key
 * that failingKey reports. The product view session is read both from JSON text and from a parsed
 * map. The tests share no state, so their order does not matter.
 */
#include "../EquipmentMaintenance/RecordTestSupport.h"
#include "OrderTestTexts.h"
#include "features/ZizirOrders/Model/BHGOrderSessionModel.h"
#include "features/ZizirOrders/Model/BHGProductViewSession.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordTest;

TEST(BhgOrderEnumsTest, UnknownIdsFallBack)
{
    // The conversions run while the array is being built, before the first comparison. Status ids
    // run from 0 to 8, so 9 is the first one past the end and -1 the first one before the start;
    // both must give draft.
    struct Case {
        QString converted;
        QString expected;
    } cases[] = {
        {BhgOrderStatusType::fromId(5).toString(), QStringLiteral("BhgOrderStatusType.shipped")},
        {BhgOrderStatusType::fromId(4).toString(), QStringLiteral("BhgOrderStatusType.processing")},
        {BhgOrderStatusType::fromId(9).toString(), QStringLiteral("BhgOrderStatusType.draft")},
        {BhgOrderStatusType::fromId(-1).toString(), QStringLiteral("BhgOrderStatusType.draft")},
        {BhgOrderPriorityType::fromId(2).toString(), QStringLiteral("BhgOrderPriorityType.rush")},
        {BhgOrderPriorityType::fromId(7).toString(), QStringLiteral("BhgOrderPriorityType.none")},
        {BhgOrderShipMethodType::fromID(5).toString(), QStringLiteral("BhgOrderShipMethodType.pickup")},
        {BhgOrderShipMethodType::fromID(9).toString(), QStringLiteral("BhgOrderShipMethodType.notassigned")},
        {BhgOrderShipMethodType::fromID(-1).toString(), QStringLiteral("BhgOrderShipMethodType.notassigned")},
        {BhgOrderFullFillmentSessionType::fromID(0).toString(),
         QStringLiteral("BhgOrderFullFillmentSessionType.statusChange")},
        {BhgOrderFullFillmentSessionType::fromID(1).toString(),
         QStringLiteral("BhgOrderFullFillmentSessionType.orderCreated")},
        {BhgOrderFullFillmentStatusType::fromID(6).toString(),
         QStringLiteral("BhgOrderFullFillmentStatusType.cancelled")},
        {BhgOrderFullFillmentStatusType::fromID(7).toString(),
         QStringLiteral("BhgOrderFullFillmentStatusType.initial")},
    };
    // Both texts begin with the enum's type name, so a failed comparison shows which conversion it
    // came from without a trace.
    for (const Case &c : cases)
        EXPECT_EQ(c.converted, c.expected);
}

TEST(BhgOrderEnumsTest, IdsAndLabelsByPosition)
{
    QStringList statusLabels;
    for (const BhgOrderStatusType status : BhgOrderStatusType::values()) {
        // The id has to equal the position, so a status inserted in the middle would shift every
        // later id and change the meaning of numbers already stored.
        EXPECT_EQ(status.id(), status.index());
        statusLabels << status.label();
    }
    // Comparing the whole list fixes the number and order of the statuses as well. A label can
    // differ from the value's name: id 5 is shipped but reads "Order Shipped".
    EXPECT_EQ(statusLabels, QStringList({"Draft", "Order Placed", "Assigned", "Re-Assigned", "Processing",
                                         "Order Shipped", "Completed", "Returned", "Cancelled"}));
    EXPECT_EQ(BhgOrderPriorityType(BhgOrderPriorityType::urgent).label(), QStringLiteral("Urgent"));
    EXPECT_EQ(BhgOrderShipMethodType::fromID(1).label(), QStringLiteral("OM RV Truck"));
    EXPECT_EQ(BhgOrderFullFillmentSessionType(BhgOrderFullFillmentSessionType::comments).id(), 3);
    EXPECT_EQ(BhgCustomerType(BhgCustomerType::zizir).id(), 1);
    EXPECT_EQ(BhgCustomerType(BhgCustomerType::customer).id(), 2);
    EXPECT_EQ(BhgCustomerType(BhgCustomerType::zizir).name(), QStringLiteral("zizir"));
}

TEST(BHGOrderSessionModelTest, ReadingEntries)
{
    // createdDate alone is enough for a valid entry; missing numbers read as 0 and missing texts
    // as empty.
    const auto onlyDate = BHGOrderSessionModel::fromJson(doc(R"({"createdDate":"2025-07-10T09:12:00"})"));
    EXPECT_EQ(onlyDate.id, 0);
    EXPECT_EQ(onlyDate.sessionTypeID, 0);
    EXPECT_EQ(onlyDate.remarks, QString());
    EXPECT_EQ(onlyDate.createdByName, QString());
    // The text names no zone and the expected value is built in local time, so 09:12 has to be
    // read as local time.
    EXPECT_EQ(onlyDate.createdDate, QDateTime(QDate(2025, 7, 10), QTime(9, 12)));

    // A whole number written as 12.0 is accepted for an integer field, and a date without a time
    // is accepted too.
    EXPECT_EQ(BHGOrderSessionModel::fromJson(doc(R"({"orderID":12.0,"createdDate":"2025-07-10"})")).orderID,
              12);

    // The first three rows fail on the date itself. The others carry a readable date, so the
    // wrongly typed field is the one reported.
    struct Case {
        const char *json;
        const char *key;
    } refused[] = {
        {R"({"id":3})", "createdDate"},
        {R"({"createdDate":null})", "createdDate"},
        {R"({"createdDate":"yesterday"})", "createdDate"},
        {R"({"createdDate":"2025-07-10","sessionTypeID":"2"})", "sessionTypeID"},
        {R"({"createdDate":"2025-07-10","orderStatus":true})", "orderStatus"},
        {R"({"createdDate":"2025-07-10","remarks":3})", "remarks"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(failingKey([&] { BHGOrderSessionModel::fromJson(doc(c.json)); }), QLatin1String(c.key));
    }

    // This text is both the input and the expected output, so its key order, the milliseconds and
    // the Z of the date must all survive reading and writing.
    const char *const entry =
        R"({"id":4,"ReferenceNumber":"HMB-20250710-0012","orderID":5012,"sessionTypeID":2,"orderStatus":4,)"
        R"("remarks":"Started","createdByID":"3110","createdDate":"2025-07-12T06:30:00.000Z","dataJson":"",)"
        R"("createdByName":"Grace Okafor"})";
    const auto list = BHGOrderSessionModel::fromJsonList(doc((std::string("[") + entry + "]").c_str()));
    // Stops here on a wrong size, because list[0] below needs an element.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(JsonUtil::dump(list[0].toJson()), QLatin1String(entry));
}

TEST(BHGProductViewSessionTest, ReadingAndWriting)
{
    const auto quantityOnly = BHGProductViewSession::fromJson(QStringLiteral(R"({"enteredQuantity":3})"));
    EXPECT_FALSE(quantityOnly.hasScanOption);
    EXPECT_EQ(quantityOnly.selectedScanOptionID, 0);
    EXPECT_EQ(quantityOnly.selectedScanOption, nullptr);
    EXPECT_EQ(quantityOnly.enteredQuantity, 3.0);

    const BHGProductViewSession empty = BHGProductViewSession::empty();
    // An empty session starts with quantity 1, not 0, and the missing option is written as null
    // instead of being left out.
    EXPECT_EQ(empty.enteredQuantity, 1.0);
    EXPECT_EQ(empty.toJson(), QStringLiteral(R"({"hasScanOption":false,"selectedScanOptionID":0,)"
                                             R"("selectedScanOption":null,"enteredQuantity":1.0})"));

    BHGProductViewSession chosen{true, 31,
                                 std::make_shared<const ProductScanOptionModel>(
                                     ProductScanOptionModel::fromJson(doc(OrderTestTexts::packOption))),
                                 2.0};
    const auto back = BHGProductViewSession::fromJson(chosen.toJson());
    // Compared as maps because the session read back owns a new option object, and comparing the
    // sessions directly would fail on that alone.
    EXPECT_EQ(back.toMap(), chosen.toMap());
    EXPECT_EQ(BHGProductViewSession::fromMap(doc(R"({"selectedScanOptionID":31.0})")).selectedScanOptionID,
              31);

    // Broken JSON has no field to name, so the key is empty. A number in place of the bool is
    // refused under the field's own name.
    EXPECT_EQ(failingKey([] { BHGProductViewSession::fromJson(QStringLiteral("{")); }), QString());
    EXPECT_EQ(failingKey([] { BHGProductViewSession::fromJson(QStringLiteral(R"({"hasScanOption":1})")); }),
              QStringLiteral("hasScanOption"));
    EXPECT_EQ(failingKey([] {
                  // A failure inside the nested option is reported with the path to it: the option
                  // has an ID but lacks ProductID.
                  BHGProductViewSession::fromJson(QStringLiteral(R"({"selectedScanOption":{"ID":1}})"));
              }),
              QStringLiteral("selectedScanOption.ProductID"));
}

TEST(BHGProductViewSessionTest, SameChoiceOnlyWithTheSameOption)
{
    EXPECT_EQ(BHGProductViewSession::empty(), BHGProductViewSession::empty());

    const auto option = ProductScanOptionModel::fromJson(doc(OrderTestTexts::packOption));
    const auto shared = std::make_shared<const ProductScanOptionModel>(option);
    const BHGProductViewSession first{true, 31, shared, 2.0};
    const BHGProductViewSession sameOption{true, 31, shared, 2.0};
    // Holds the same content as the shared option but in another object. The comparison looks at
    // the pointer, so this session differs from the first one.
    const BHGProductViewSession equalOption{true, 31, std::make_shared<const ProductScanOptionModel>(option),
                                            2.0};
    EXPECT_EQ(first, sameOption);
    EXPECT_NE(first, equalOption);
    // These two share the option and change one field each, so the difference can come only from
    // the quantity or the flag.
    EXPECT_NE(first, (BHGProductViewSession{true, 31, shared, 3.0}));
    EXPECT_NE(first, (BHGProductViewSession{false, 31, shared, 2.0}));
}
