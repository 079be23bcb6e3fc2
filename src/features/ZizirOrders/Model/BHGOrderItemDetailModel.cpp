/*
 * Reads a product detail leniently from a reply and writes it back as JSON. The two directions are
 * not exact opposites: fields left unset in the model are filled in on the way out or on the way
 * back.
 */
#include "BHGOrderItemDetailModel.h"

using namespace JsonUtil;

BHGOrderItemDetailModel BHGOrderItemDetailModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BHGOrderItemDetailModel"));
    BHGOrderItemDetailModel d;
    // A missing ID becomes 0 here, not an unset optional; only a model that was not read from
    // JSON, such as empty(), has no ID.
    d.ID = readInt(json, "ID", 0);
    d.Name = readText(json, "Name", QString());
    // A reply without pack options gives an empty list that is present, which keeps it apart from
    // the absent list of a failed lookup.
    d.ScanOptionList =
        readRecords<ProductScanOptionModel>(json, "ScanOptionList", &ProductScanOptionModel::fromJson);
    // Stock information stays unset when the key is missing or null. The outer key is handed to
    // readInside because the nested reader knows only its own keys.
    if (const std::optional<Json> info = readObjectOrText(json, "InventoryProductInfo"))
        d.inventoryProductInfo =
            readInside("InventoryProductInfo", [&] { return InventoryProductInfo::fromJson(*info); });
    d.SelectedScanOptionID = readInt(json, "SelectedScanOptionID", 0);
    d.InventoryTypeID = readInt(json, "InventoryTypeID", 0);
    d.CategoryID = readInt(json, "CategoryID", 0);
    d.ProductTypeID = readInt(json, "ProductTypeID", 0);
    d.ProductCode = readText(json, "ProductCode", QString());
    d.AnimalCategory = readText(json, "AnimalCategory", QString());
    d.IsEnabled = readBool(json, "IsEnabled", false);
    d.NearestAvailableShipDate = readText(json, "NearestAvailableShipDate", QString());
    d.NextAvailableShipDate = readText(json, "NextAvailableShipDate", QString());
    d.isProcessedProduct = readInt(json, eitherKey(json, "IsProcessedProduct", "isProcessedProduct"), 0);
    d.productionCode = readText(json, eitherKey(json, "ProductionCode", "productionCode"), QString());
    return d;
}

Json BHGOrderItemDetailModel::toJson() const
{
    Json json = Json::object();
    json["ID"] = ID ? Json(*ID) : Json(nullptr);
    json["Name"] = writeText(Name);
    // An absent list is written as an empty array, so the mark of a failed lookup is lost: empty()
    // written and read back has ID 0 and a present, empty list.
    json["ScanOptionList"] = ScanOptionList ? writeRecords(*ScanOptionList) : Json::array();
    json["InventoryProductInfo"] = inventoryProductInfo ? inventoryProductInfo->toJson() : Json(nullptr);
    json["SelectedScanOptionID"] = SelectedScanOptionID;
    json["InventoryTypeID"] = InventoryTypeID;
    json["CategoryID"] = CategoryID;
    json["ProductTypeID"] = ProductTypeID;
    json["ProductCode"] = toStd(ProductCode);
    json["AnimalCategory"] = toStd(AnimalCategory);
    json["IsEnabled"] = IsEnabled;
    json["NearestAvailableShipDate"] = toStd(NearestAvailableShipDate);
    json["NextAvailableShipDate"] = toStd(NextAvailableShipDate);
    // This key and the next are written in lower case only, which fromJson accepts as the second
    // choice.
    json["isProcessedProduct"] = isProcessedProduct;
    json["productionCode"] = toStd(productionCode);
    return json;
}
