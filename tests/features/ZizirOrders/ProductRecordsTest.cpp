/*
 * Checks how product lines and their build rows are read from JSON, written back and copied.
 * Reading is strict about types, and a refused text is judged by the path of the key that failed,
 * which failingKey picks out. The product model accepts two spellings for some keys and fills in
 * missing fields, while a build row insists on its plain fields and lets only its tracking parts
 * be absent. Several tests build the expected record by hand and compare whole records, so an
 * unexpected change in another field fails too.
 */
#include "../EquipmentMaintenance/RecordTestSupport.h"
#include "OrderTestTexts.h"
#include "core/utils/DateTimeText.h"
#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <gtest/gtest.h>

using namespace RecordTest;
using namespace OrderTestTexts;

TEST(BHGZizirProductModelTest, IdAndNameOnly)
{
    // A product without a creation date gets the current time, so the result is checked against a
    // time taken before and one taken after. The second of slack allows for a text less precise
    // than the clock.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto product = BHGZizirProductModel::fromJson(doc(R"({"id":1007,"name":"Ground beef"})"));
    EXPECT_EQ(product.id, 1007);
    EXPECT_EQ(product.inventoryTypeId, 0);
    EXPECT_EQ(product.isProcessedProduct, 0);
    EXPECT_EQ(product.categoryName, QString());
    EXPECT_FALSE(product.isEnabled);
    EXPECT_FALSE(product.hasScanOption);
    EXPECT_FALSE(product.selectedScanOption.has_value());
    EXPECT_EQ(product.enteredQuantity, 0.0);
    // A missing build list is read as an empty list, not as no list. The two are different values
    // here, as the test of the null form shows.
    EXPECT_EQ(product.productOrderBuild, QList<BHGBuildProductOrder>{});
    EXPECT_EQ(product.stockQty, 0.0);
    const std::optional<QDateTime> created = DateTimeText::parseIsoStrict(product.createdDate);
    ASSERT_TRUE(created.has_value()) << product.createdDate.toStdString();
    EXPECT_GE(*created, before);
    EXPECT_LE(*created, QDateTime::currentDateTime());
}

TEST(BHGZizirProductModelTest, ReplyNamesAndWrittenNamesBothRead)
{
    // The two values in each case differ, so the result tells which of the two keys was read.
    struct Case {
        const char *replyKey;
        const char *writtenKey;
        Json replyValue;
        Json writtenValue;
    } cases[] = {
        {"inventoryTypeID", "inventoryTypeId", 3, 2},
        {"categoryID", "categoryId", 12, 13},
        {"productTypeID", "productTypeId", 4, 5},
        {"created_Date", "createdDate", "2025-01-02T08:00:00.000", "2024-01-02T08:00:00.000"},
        {"created_By", "createdBy", "mkovac", "system"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.replyKey);
        Json reply = doc(R"({"id":1})");
        reply[c.replyKey] = c.replyValue;
        // Whichever spelling was read, the value is written under the second one.
        EXPECT_EQ(BHGZizirProductModel::fromJson(reply).toJson()[c.writtenKey], c.replyValue);

        Json cached = doc(R"({"id":1})");
        cached[c.writtenKey] = c.writtenValue;
        EXPECT_EQ(BHGZizirProductModel::fromJson(cached).toJson()[c.writtenKey], c.writtenValue);

        Json both = reply;
        both[c.writtenKey] = c.writtenValue;
        // When both spellings are present, the reply's wins. With inventoryTypeID 3 and
        // inventoryTypeId 2, the product is written with 3.
        EXPECT_EQ(BHGZizirProductModel::fromJson(both).toJson()[c.writtenKey], c.replyValue);

        Json wrongType = doc(R"({"id":1})");
        wrongType[c.writtenKey] = Json::array();
        // An array fits none of these fields, so the read must fail and name the key it was given.
        EXPECT_EQ(failingKey([&] { BHGZizirProductModel::fromJson(wrongType); }),
                  QLatin1String(c.writtenKey));
    }
}

TEST(BHGZizirProductModelTest, ValueForms)
{
    const auto read = [](const char *text) { return BHGZizirProductModel::fromJson(doc(text)); };
    EXPECT_EQ(read(R"({"stockQty":12})").stockQty, 12.0);
    EXPECT_EQ(read(R"({"enteredQuantity":2})").enteredQuantity, 2.0);
    // The build list may also arrive as a text that holds JSON, so "[]" in quotes is read as an
    // empty list.
    EXPECT_EQ(read(R"({"productOrderBuild":"[]"})").productOrderBuild, QList<BHGBuildProductOrder>{});
    // Whole numbers are accepted for the quantities, but a number in quotes is not. The id has to
    // be a JSON integer, so 1007.0 is refused although its value is whole. Failures inside nested
    // parts give the full path, as in productOrderBuild[0].id for a first row that has only a
    // uuid.
    struct Refused {
        const char *json;
        const char *key;
    } refused[] = {
        {R"({"enteredQuantity":"2"})", "enteredQuantity"},
        {R"({"stockQty":"12"})", "stockQty"},
        {R"({"id":1007.0})", "id"},
        {R"({"isEnabled":1})", "isEnabled"},
        {R"({"hasScanOption":"true"})", "hasScanOption"},
        {R"({"orderUUID":5})", "orderUUID"},
        {R"({"selectedScanOption":"none"})", "selectedScanOption"},
        {R"({"selectedScanOption":{"ID":31}})", "selectedScanOption.ProductID"},
        {R"({"productOrderBuild":[{"uuid":"b-1"}]})", "productOrderBuild[0].id"},
    };
    for (const Refused &c : refused) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(failingKey([&] { BHGZizirProductModel::fromJson(doc(c.json)); }), QLatin1String(c.key));
    }
}

TEST(BHGZizirProductModelTest, LineWithoutBuildListIsWrittenAsNull)
{
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    // An empty line differs from one read from sparse JSON, where both flags come out false and
    // the build list is empty rather than absent.
    EXPECT_TRUE(line.isEnabled);
    EXPECT_TRUE(line.hasScanOption);
    EXPECT_FALSE(line.productOrderBuild.has_value());
    const Json written = line.toJson();
    // Absent values are written as null and still count, so this number has to change whenever a
    // field is added or removed.
    EXPECT_EQ(written.size(), 32u);
    EXPECT_TRUE(written["productOrderBuild"].is_null());
    EXPECT_TRUE(written["selectedScanOption"].is_null());
    // The stock is zero here and must still be written as a floating-point number, not as a plain
    // 0.
    EXPECT_TRUE(written["stockQty"].is_number_float());

    const auto back = BHGZizirProductModel::fromJson(written);
    EXPECT_EQ(back.productOrderBuild, QList<BHGBuildProductOrder>{});
    // Null is read back as an empty list, so a round trip does not return the same line. Setting
    // the list by hand shows that this is the only difference.
    line.productOrderBuild = QList<BHGBuildProductOrder>{};
    EXPECT_EQ(back, line);
}

TEST(BHGZizirProductModelTest, CopyIsNeverByPackOption)
{
    Json text = doc(fullOrder)["products"][0];
    const auto line = BHGZizirProductModel::fromJson(text);
    // The flag has to be true at the start, or finding it false in the copy would prove nothing.
    ASSERT_TRUE(line.hasScanOption);

    const auto copy = line.copyWith({.enteredQuantity = 3.0});
    EXPECT_FALSE(copy.hasScanOption);
    EXPECT_EQ(copy.enteredQuantity, 3.0);
    // The copy differs from the line in the quantity that was asked for and in the scan flag,
    // which copying clears although it was not named.
    BHGZizirProductModel expected = line;
    expected.hasScanOption = false;
    expected.enteredQuantity = 3.0;
    EXPECT_EQ(copy, expected);

    const auto rebuilt = line.copyWith({.productOrderBuild = QList<BHGBuildProductOrder>{}});
    EXPECT_EQ(rebuilt.productOrderBuild, QList<BHGBuildProductOrder>{});
    EXPECT_EQ(rebuilt.enteredQuantity, line.enteredQuantity);
}

TEST(BHGBuildProductOrderTest, WritesBackByteForByte)
{
    const auto row = BHGBuildProductOrder::fromJson(doc(buildRow));
    EXPECT_EQ(row.boxNumber, 3);
    EXPECT_EQ(row.buildItemCarcass.displayText(), QStringLiteral("Beef \u00B7 612.5 lbs"));
    EXPECT_EQ(row.buildItemNonBHGTracking.displayText(), QStringLiteral("LOT-88"));
    // Comparing the text and not only the values means that key order and number forms must
    // survive reading and writing as well.
    EXPECT_EQ(JsonUtil::dump(row.toJson()), QLatin1String(buildRow));
    EXPECT_EQ(BHGBuildProductOrder::fromJsonList(doc(R"([])")), QList<BHGBuildProductOrder>{});
}

TEST(BHGBuildProductOrderTest, MissingTrackingIsBlankButEveryScalarIsRequired)
{
    for (const char *key : {"buildItemProductionCode", "buildItemNonBHGTracking", "buildItemCarcass"}) {
        Json missing = doc(buildRow);
        missing.erase(key);
        Json null = doc(buildRow);
        null[key] = nullptr;
        // For each of the three tracking parts, an absent key and a null both give the blank part
        // of an empty row.
        EXPECT_EQ(BHGBuildProductOrder::fromJson(missing).toJson()[key],
                  BHGBuildProductOrder::empty().toJson()[key])
            << key;
        EXPECT_EQ(BHGBuildProductOrder::fromJson(null), BHGBuildProductOrder::fromJson(missing)) << key;
    }
    // All the plain fields are present as zeros or blanks and the tracking parts are left out,
    // which has to equal an empty row.
    EXPECT_EQ(
        BHGBuildProductOrder::fromJson(doc(R"({"uuid":"","id":0,"orderId":0,"orderProductId":0,)"
                                           R"("unitQuantity":0.0,"unitId":0,"price":0.0,"perUnitQty":0.0,)"
                                           R"("perUnitQtyUnitId":0,"weightInLbs":0.0,"weightInKgs":0.0,)"
                                           R"("boxNumber":0,"palletNumber":0})")),
        BHGBuildProductOrder::empty());

    // A null value in this table means that the key is removed, not that it is set to null. A
    // whole number written as 3.0 is refused for boxNumber, and a part that is present but
    // incomplete fails on its own inner key, such as buildItemProductionCode.day.
    struct Case {
        const char *key;
        Json value;
        const char *failing;
    } cases[] = {
        {"palletNumber", nullptr, "palletNumber"},
        {"uuid", nullptr, "uuid"},
        {"weightInKgs", "4", "weightInKgs"},
        {"boxNumber", 3.0, "boxNumber"},
        {"unitId", "202312010", "unitId"},
        {"buildItemCarcass", "Beef", "buildItemCarcass"},
        {"buildItemCarcass", {{"weightInLbs", "612"}}, "buildItemCarcass.weightInLbs"},
        {"buildItemProductionCode", {{"month", "G"}}, "buildItemProductionCode.day"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value.dump());
        Json json = doc(buildRow);
        if (c.value.is_null())
            json.erase(c.key);
        else
            json[c.key] = c.value;
        EXPECT_EQ(failingKey([&] { BHGBuildProductOrder::fromJson(json); }), QLatin1String(c.failing));
    }
}

TEST(BHGBuildProductOrderTest, CopyChangesOnlyTheMeasures)
{
    const auto row = BHGBuildProductOrder::fromJson(doc(buildRow));
    // The weight in kilograms is set without the one in pounds. The comparison below shows that
    // the copy leaves the pounds as they were and does not work them out again.
    const auto copy = row.copyWith({.perUnitQty = 4.0, .weightInKgs = 4.5});
    BHGBuildProductOrder expected = row;
    expected.perUnitQty = 4.0;
    expected.weightInKgs = 4.5;
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(row.copyWith({}), row);
}
