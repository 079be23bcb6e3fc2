/*
 * Checks the order model's JSON in both directions, its defaults, the value forms it accepts or
 * refuses, and its copyWith. A full sample text must come back byte for byte, and a cart built in
 * code must survive being written to text and read again. The tables of accepted and refused forms
 * show that strictness differs from field to field. Sessions compare their scan option by
 * identity, so a whole order read back from text equals the original only once the original
 * session is put back.
 */
#include "../EquipmentMaintenance/RecordTestSupport.h"
#include "OrderTestTexts.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace RecordTest;
using namespace OrderTestTexts;

namespace {

// Starts from a minimal reply and sets the other fields directly, since several of them have other
// names in a reply than in a written order. The uuid keeps two lines of the same product apart.
BHGZizirProductModel packedLine(const QString &uuid, double quantity)
{
    BHGZizirProductModel line = BHGZizirProductModel::fromJson(doc(R"({"id":1007,"name":"Ground beef"})"));
    line.inventoryTypeId = 3;
    line.categoryId = 12;
    line.productTypeId = 4;
    line.createdDate = QStringLiteral("2025-01-02T08:00:00.000");
    line.createdBy = QStringLiteral("mkovac");
    line.hasScanOption = true;
    line.selectedScanOptionID = 31;
    line.selectedScanOption = ProductScanOptionModel::fromJson(doc(packOption));
    line.enteredQuantity = quantity;
    line.orderUUID = uuid;
    line.productOrderBuild = QList{BHGBuildProductOrder::fromJson(doc(buildRow))};
    line.stockQty = 7.25;
    return line;
}

// An order in progress as the ordering screens leave it.
BhgOrderModel cart()
{
    // Begins with the empty order, so anything not set below keeps its blank value and is part of
    // the round trip as well.
    BhgOrderModel order = BhgOrderModel::empty();
    order.orderTypeId = 2;
    order.customerInfo = BhgOrderCustomerInformation{0, {}, QStringLiteral("Ana"), QStringLiteral("Ruiz")};
    order.addressAndContactInfoList = {{1, QStringLiteral("12 Pier Rd"), {}, QStringLiteral("Tacoma")}};
    order.contactPersonsList = {
        {QStringLiteral("Ana"), QStringLiteral("Ruiz"), QStringLiteral("253-555-0102")}};
    order.products = {packedLine(QStringLiteral("line-1"), 2.0), packedLine(QStringLiteral("line-2"), 0.5)};
    // An empty build list next to the first line's filled one, so both forms are written and read
    // back.
    order.products[1].productOrderBuild = QList<BHGBuildProductOrder>{};
    order.selectedInventories = {QStringLiteral("1"), QStringLiteral("2")};
    auto session = BHGProductViewSession::empty();
    session.hasScanOption = true;
    session.selectedScanOptionID = 31;
    // The session gets its own copy of the line's option, so later changes to the line do not
    // reach it.
    session.selectedScanOption =
        std::make_shared<const ProductScanOptionModel>(*order.products[0].selectedScanOption);
    order.orderViewSession = session;
    order.orderSessionList = {BHGOrderSessionModel::fromJson(doc(
        R"({"id":3,"orderID":5012,"sessionTypeID":3,"remarks":"Call first","createdDate":"2025-07-10T09:12:00Z"})"))};
    // A none text reads back as "", so the cart carries all three.
    order.createdBy = QStringLiteral("Marta Kovac");
    order.createdByID = QStringLiteral("7");
    order.createdChannel = QStringLiteral("DURevere");
    // The 120 milliseconds and the UTC zone are there to be lost if the written date were less
    // exact.
    order.assignedDate = QDateTime(QDate(2025, 7, 11), QTime(8, 0, 0, 120), Qt::UTC);
    order.selectedClientId = 15;
    order.priority = 3;
    order.bresp = {1, {}, QStringLiteral("OK")};
    return order;
}

} // namespace

TEST(BhgOrderModelTest, FullOrderWritesBackByteForByte)
{
    const auto order = BhgOrderModel::fromJson(doc(fullOrder));
    // Guards products[0] below, which must not be reached on an empty list.
    ASSERT_EQ(order.products.size(), 2);
    const BHGZizirProductModel &line = order.products[0];
    // The five fields whose reply names differ from the written ones come through a cached cart.
    EXPECT_EQ(line.inventoryTypeId, 3);
    EXPECT_EQ(line.categoryId, 12);
    EXPECT_EQ(line.productTypeId, 4);
    EXPECT_EQ(line.createdDate, QStringLiteral("2025-01-02T08:00:00.000"));
    EXPECT_EQ(line.createdBy, QStringLiteral("mkovac"));
    ASSERT_TRUE(order.orderViewSession.has_value());
    EXPECT_EQ(order.orderViewSession->enteredQuantity, 2.0);
    EXPECT_EQ(order.selectedInventories, QStringList({"1", "3"}));
    // The comparison is on text, so key order, number forms and date formats all count. A field
    // added to the written order has to be added to the sample as well.
    EXPECT_EQ(JsonUtil::dump(order.toJson()), QLatin1String(fullOrder));
}

TEST(BhgOrderModelTest, OrderInProgressReadsBackEqual)
{
    const BhgOrderModel order = cart();
    const Json written = order.toJson();
    // The session is stored as a string that holds JSON, not as a nested object, so it has to be
    // parsed a second time before it can be compared.
    ASSERT_TRUE(written["orderViewSession"].is_string());
    EXPECT_EQ(JsonUtil::parse(QString::fromStdString(written["orderViewSession"].get<std::string>())),
              order.orderViewSession->toMap());
    // Quantities have to stay floating-point numbers in the JSON, even where the value is whole.
    EXPECT_TRUE(written["products"][1]["enteredQuantity"].is_number_float());
    EXPECT_TRUE(written["products"][0]["productOrderBuild"][0]["unitQuantity"].is_number_float());

    // Goes through real text instead of handing the Json value over, so number forms and the
    // escaped inner JSON are tested as well.
    BhgOrderModel back = BhgOrderModel::fromJson(JsonUtil::parse(JsonUtil::dumpUtf8(written)));
    ASSERT_TRUE(back.orderViewSession.has_value());
    ASSERT_TRUE(back.orderViewSession->selectedScanOption);
    // Compares what the pointers point to, because the pointers themselves differ after reading.
    EXPECT_EQ(*back.orderViewSession->selectedScanOption, *order.orderViewSession->selectedScanOption);
    // The session compares its option by identity; everything else must be equal as read.
    EXPECT_NE(back.orderViewSession, order.orderViewSession);
    // With the option already shown to be equal, the original session is put back so that its
    // identity does not decide the comparison of the whole order.
    back.orderViewSession = order.orderViewSession;
    EXPECT_EQ(back, order);
}

TEST(BhgOrderModelTest, EmptyObjectGivesDefaults)
{
    // No key is required: numbers become 0, lists are empty, and dates, customer and client id
    // stay without a value.
    const auto order = BhgOrderModel::fromJson(doc("{}"));
    EXPECT_EQ(order.id, 0);
    EXPECT_EQ(order.orderStatus, 0);
    EXPECT_EQ(order.totalRecordCount, 0);
    EXPECT_FALSE(order.shipDate.has_value());
    EXPECT_FALSE(order.customerInfo.has_value());
    EXPECT_FALSE(order.createdDate.has_value());
    EXPECT_EQ(order.createdBy, QString());
    EXPECT_EQ(order.createdByID, QString());
    EXPECT_EQ(order.createdChannel, QString());
    EXPECT_FALSE(order.assignedDate.has_value());
    EXPECT_FALSE(order.selectedClientId.has_value());
    EXPECT_FALSE(order.saveClientOnOrderCreate);
    EXPECT_EQ(order.priority, 0);
    EXPECT_TRUE(order.products.isEmpty());
    EXPECT_TRUE(order.selectedInventories.isEmpty());
    EXPECT_FALSE(order.orderViewSession.has_value());
    EXPECT_EQ(order.bresp, BaseResult::empty());
}

TEST(BhgOrderModelTest, AcceptedValueForms)
{
    // Fractions are cut, not rounded, so a priority of 2.9 gives 2. The save flag takes 1 and 0 as
    // well as a bool, while the texts "true" and "1" read as false without failing. An unreadable
    // createdDate or assignedDate becomes no value. Several lists, and the customer, may also come
    // as text that holds JSON.
    struct Case {
        const char *json;
        std::function<bool(const BhgOrderModel &)> holds;
    } cases[] = {
        {R"({"priority":2.0})", [](const BhgOrderModel &o) { return o.priority == 2; }},
        {R"({"priority":2.9})", [](const BhgOrderModel &o) { return o.priority == 2; }},
        {R"({"selectedClientId":15.0})", [](const BhgOrderModel &o) { return o.selectedClientId == 15; }},
        {R"({"selectedClientId":null})", [](const BhgOrderModel &o) { return !o.selectedClientId; }},
        {R"({"saveClientOnOrderCreate":true})",
         [](const BhgOrderModel &o) { return o.saveClientOnOrderCreate; }},
        {R"({"saveClientOnOrderCreate":1})",
         [](const BhgOrderModel &o) { return o.saveClientOnOrderCreate; }},
        {R"({"saveClientOnOrderCreate":0})",
         [](const BhgOrderModel &o) { return !o.saveClientOnOrderCreate; }},
        {R"({"saveClientOnOrderCreate":"true"})",
         [](const BhgOrderModel &o) { return !o.saveClientOnOrderCreate; }},
        {R"({"saveClientOnOrderCreate":"1"})",
         [](const BhgOrderModel &o) { return !o.saveClientOnOrderCreate; }},
        {R"({"createdDate":"last week"})", [](const BhgOrderModel &o) { return !o.createdDate; }},
        {R"({"assignedDate":20250711})", [](const BhgOrderModel &o) { return !o.assignedDate; }},
        {R"({"createdDate":"2025-07-10 09:12"})",
         [](const BhgOrderModel &o) { return o.createdDate == QDateTime(QDate(2025, 7, 10), QTime(9, 12)); }},
        {R"({"products":"[]"})", [](const BhgOrderModel &o) { return o.products.isEmpty(); }},
        {R"({"customerInfo":"{\"isCompany\":1.0,\"companyName\":\"Harbor Grill\"}"})",
         [](const BhgOrderModel &o) {
             // The customer arrives as JSON inside a string. Its 1.0 reads as 1, and the names it
             // lacks must equal empty texts.
             return o.customerInfo == BhgOrderCustomerInformation{1, QStringLiteral("Harbor Grill"), {}, {}};
         }},
        {R"({"contactPersonsList":"[{\"firstName\":\"Ana\"}]"})",
         [](const BhgOrderModel &o) {
             // value(0) gives a default entry when the list is empty, so a failed read makes the
             // check false instead of reading past the end.
             return o.contactPersonsList.value(0).firstName == QStringLiteral("Ana");
         }},
        {R"({"orderSessionList":"[]","cartAllowedShipDates":[]})",
         [](const BhgOrderModel &o) { return o.orderSessionList.isEmpty(); }},
        {R"({"selectedInventories":"[\"4\"]"})",
         [](const BhgOrderModel &o) { return o.selectedInventories == QStringList{QStringLiteral("4")}; }},
        {R"({"addressAndContactInfoList":[{"addressTypeID":2.0}]})",
         [](const BhgOrderModel &o) { return o.addressAndContactInfoList.value(0).addressTypeID == 2; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_TRUE(c.holds(BhgOrderModel::fromJson(doc(c.json))));
    }
}

TEST(BhgOrderModelTest, RefusedValueForms)
{
    // The same form can pass for one field and fail for another: orderStatus refuses 2.0 although
    // priority takes it, and an unreadable shipDate fails where createdDate would just be left
    // empty. The view session must be text, so a plain object is refused.
    struct Case {
        const char *json;
        // The expected key is a path: a dot leads into a nested record and brackets give the
        // position in a list. When an element is of the wrong kind altogether, the path ends in
        // the name of the type that was to be read, as for the 7 in contactPersonsList.
        const char *key;
    } cases[] = {
        {R"({"orderStatus":2.0})", "orderStatus"},
        {R"({"id":"5012"})", "id"},
        {R"({"itemCount":true})", "itemCount"},
        {R"({"shipDate":"next monday"})", "shipDate"},
        {R"({"deliveryDate":20250715})", "deliveryDate"},
        {R"({"createdBy":7})", "createdBy"},
        {R"({"priority":"2"})", "priority"},
        {R"({"orderViewSession":{"enteredQuantity":1.0}})", "orderViewSession"},
        {R"({"orderViewSession":"[1]"})", "orderViewSession.BHGProductViewSession"},
        {R"({"customerInfo":"[]"})", "customerInfo"},
        {R"({"customerInfo":{"companyName":5}})", "customerInfo.companyName"},
        {R"({"products":[{"enteredQuantity":"2"}]})", "products[0].enteredQuantity"},
        {R"({"products":"{}"})", "products"},
        {R"({"contactPersonsList":[7]})", "contactPersonsList[0].BhgOrderContactPersonInformation"},
        {R"({"selectedInventories":[1]})", "selectedInventories[0]"},
        {R"({"orderSessionList":[{"id":1}]})", "orderSessionList[0].createdDate"},
        {R"({"bresp":"OK"})", "bresp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(failingKey([&] { BhgOrderModel::fromJson(doc(c.json)); }), QLatin1String(c.key));
    }
    // The first element is valid, as an empty object gives defaults, so the index reported is 1.
    // One bad element refuses the whole list.
    EXPECT_EQ(failingKey([] { BhgOrderModel::fromJsonList(doc(R"([{}, 3])")); }),
              QStringLiteral("[1].BhgOrderModel"));
}

TEST(BhgOrderModelTest, EmptyOrderWrittenAndReadBack)
{
    const BhgOrderModel blank = BhgOrderModel::empty();
    // An empty order has an empty customer record, whereas an order read from an empty object has
    // none at all.
    EXPECT_EQ(blank.customerInfo, BhgOrderCustomerInformation::empty());
    const Json written = blank.toJson();
    // Fields without a value are written as null and not left out, so the number of keys stays at
    // 36. A new field changes this count.
    EXPECT_EQ(written.size(), 36u);
    EXPECT_TRUE(written["createdBy"].is_null());
    EXPECT_TRUE(written["orderViewSession"].is_null());
    EXPECT_TRUE(written["selectedClientId"].is_null());

    // The creator texts are written as null but read back as empty texts, so the fields are
    // compared one by one and not the whole order with the blank one.
    const auto back = BhgOrderModel::fromJson(written);
    EXPECT_EQ(back.createdBy, QString());
    EXPECT_EQ(back.createdByID, QString());
    EXPECT_EQ(back.createdChannel, QString());
    EXPECT_EQ(back.shipDate, blank.shipDate);
    EXPECT_EQ(back.createdDate, blank.createdDate);
    EXPECT_EQ(back.customerInfo, blank.customerInfo);
    EXPECT_EQ(back.bresp, blank.bresp);
}

TEST(BhgOrderModelTest, CopyReplacesOnlyWhatIsGiven)
{
    const BhgOrderModel order = BhgOrderModel::fromJson(doc(fullOrder));
    const QDateTime newShip(QDate(2025, 7, 21), QTime(0, 0));
    // Designated initializers have to follow the order in which the fields are declared. An empty
    // list or text counts as given here, so it clears the field.
    const BhgOrderModel copy = order.copyWith({.orderStatus = 1,
                                               .products = QList<BHGZizirProductModel>{},
                                               .searchKey = QString(),
                                               .shipDate = newShip});
    EXPECT_EQ(copy.orderStatus, 1);
    EXPECT_TRUE(copy.products.isEmpty());
    EXPECT_EQ(copy.searchKey, QString());
    EXPECT_EQ(copy.shipDate, newShip);

    // Makes the same four changes by hand, so that comparing whole orders shows that nothing else
    // has moved. The view session's option must stay the same object too, as it is compared by
    // identity.
    BhgOrderModel expected = order;
    expected.orderStatus = 1;
    expected.products.clear();
    expected.searchKey.clear();
    expected.shipDate = newShip;
    EXPECT_EQ(copy, expected);

    // Nothing given keeps every field, the ones a copy cannot clear included.
    EXPECT_EQ(order.copyWith({}), order);
    // Passing nullopt means the same as passing nothing, so a client id that is set survives. To
    // clear it, assign the field itself.
    EXPECT_TRUE(order.copyWith({.selectedClientId = std::nullopt}).selectedClientId.has_value());
}
