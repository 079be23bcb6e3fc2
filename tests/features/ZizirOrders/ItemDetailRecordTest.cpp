// The product detail record and its inventory record: both key spellings, lists and objects sent as JSON
// text, absent values, and the written key order.

#include "OrderTestTexts.h"
#include "features/ZizirOrders/Model/BHGOrderItemDetailModel.h"

#include <gtest/gtest.h>

using namespace JsonUtil;

namespace {

// Checks how a product detail record, and the inventory record nested in it, are read from JSON
// and written back. A small builder makes the input, and the outer fromJson reads the nested
// record too. The tests compare nested values with their text-encoded forms, give one field under
// two spellings, pass wrong types that must throw JsonReadError, and pin the written text and a
// round trip.
Json detailWith(std::initializer_list<std::pair<const char *, Json>> keys)
{
    Json json = Json::object();
    // Keys that differ only in case are separate entries, so one record can hold both spellings.
    for (const auto &[key, value] : keys)
        json[key] = value;
    return json;
}

TEST(ItemDetailRecord, PackOptionsAndInventoryMayComeAsJsonText)
{
    const Json option = parse(QByteArray(OrderTestTexts::packOption));
    // The two spellings carry different values, 3 and 1, so the check for 3 shows which one was
    // read.
    const Json info = Json{{"ID", 7}, {"StockQty", 12}, {"IsProcessedProduct", 3}, {"isProcessedProduct", 1}};
    const auto asArray = BHGOrderItemDetailModel::fromJson(
        detailWith({{"ID", 9}, {"ScanOptionList", Json::array({option})}, {"InventoryProductInfo", info}}));
    const auto asText =
        BHGOrderItemDetailModel::fromJson(detailWith({{"ID", 9},
                                                      {"ScanOptionList", asJsonText(Json::array({option}))},
                                                      {"InventoryProductInfo", asJsonText(info)}}));
    EXPECT_EQ(asText, asArray);
    ASSERT_EQ(asArray.ScanOptionList->size(), 1);
    EXPECT_EQ(asArray.ScanOptionList->front().ID, 31);
    EXPECT_EQ(asArray.inventoryProductInfo->StockQty, 12.0);
    EXPECT_EQ(asArray.inventoryProductInfo->isProcessedProduct, 3);
    EXPECT_FALSE(asArray.inventoryProductInfo->Code);
}

TEST(ItemDetailRecord, UpperCaseSpellingsWinAndMissingKeysGiveDefaults)
{
    // The upper-case key is listed first for one field and second for the other, so winning cannot
    // depend on the order of the pairs.
    const auto both = BHGOrderItemDetailModel::fromJson(detailWith({{"IsProcessedProduct", 4},
                                                                    {"isProcessedProduct", 1},
                                                                    {"productionCode", "low"},
                                                                    {"ProductionCode", "HIGH"}}));
    EXPECT_EQ(both.isProcessedProduct, 4);
    EXPECT_EQ(both.productionCode, QStringLiteral("HIGH"));
    // A null under the upper-case key counts as absent, so the lower-case 2 is used.
    const auto lower = BHGOrderItemDetailModel::fromJson(
        detailWith({{"isProcessedProduct", 2}, {"IsProcessedProduct", nullptr}}));
    EXPECT_EQ(lower.isProcessedProduct, 2);

    const auto bare = BHGOrderItemDetailModel::fromJson(Json::object());
    EXPECT_EQ(bare.ID, 0);
    EXPECT_EQ(bare.Name, QString());
    EXPECT_EQ(bare.ScanOptionList, QList<ProductScanOptionModel>{});
    EXPECT_FALSE(bare.inventoryProductInfo);
}

TEST(ItemDetailRecord, AValueOfAnotherTypeFailsTheRecord)
{
    // Each record has one bad value. The last two are inside the inventory record, and their
    // failure has to reach the caller of the outer fromJson.
    for (const Json &json : {detailWith({{"ID", "9"}}), detailWith({{"IsEnabled", 1}}),
                             detailWith({{"ScanOptionList", Json::object()}}),
                             detailWith({{"InventoryProductInfo", Json{{"StockQty", "12"}}}}),
                             detailWith({{"InventoryProductInfo", Json{{"CreatedDate", "soon"}}}})})
        EXPECT_THROW(BHGOrderItemDetailModel::fromJson(json), JsonReadError) << json.dump();
}

TEST(ItemDetailRecord, WritesEveryKeyInOrderWithAbsentValuesAsNull)
{
    BHGOrderItemDetailModel detail = BHGOrderItemDetailModel::empty();
    detail.ID = 5;
    // The whole text is compared, so moving or respelling a key fails here. Name is written as
    // null, while the other unset texts are empty strings.
    EXPECT_EQ(dump(detail.toJson()),
              QStringLiteral(
                  R"({"ID":5,"Name":null,"ScanOptionList":[],"InventoryProductInfo":null,)"
                  R"("SelectedScanOptionID":0,"InventoryTypeID":0,"CategoryID":0,"ProductTypeID":0,)"
                  R"("ProductCode":"","AnimalCategory":"","IsEnabled":false,"NearestAvailableShipDate":"",)"
                  R"("NextAvailableShipDate":"","isProcessedProduct":0,"productionCode":""})"));

    InventoryProductInfo info;
    info.ID = 1;
    info.PerUnitCost = 2;
    info.CreatedDate = QDateTime(QDate(2025, 2, 10), QTime(9, 0));
    info.productionCode = QStringLiteral("PC");
    const Json written = info.toJson();
    QStringList keys;
    for (const auto &item : written.items())
        keys << QString::fromStdString(item.key());
    EXPECT_EQ(keys.size(), 37);
    // mid takes a start and a length, so keys 0 to 3, 11 to 14 and 35 to 36 are pinned; the rest
    // are only counted.
    EXPECT_EQ(keys.mid(0, 4), (QStringList{"ID", "Code", "Name", "Description"}));
    EXPECT_EQ(keys.mid(11, 4), (QStringList{"PerUnitCost", "StockQty", "CreatedBy", "CreatedDate"}));
    EXPECT_EQ(keys.mid(35), (QStringList{"isProcessedProduct", "productionCode"}));
    // The cost was set to a whole 2 and still has to be written as a floating value.
    EXPECT_EQ(dump(written["PerUnitCost"]), QStringLiteral("2.0"));
    EXPECT_TRUE(written["Code"].is_null());
    // fromJson has to accept the nulls and the date that toJson wrote.
    EXPECT_EQ(InventoryProductInfo::fromJson(written), info);
}

} // namespace
