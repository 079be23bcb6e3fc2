/*
 * Reads products from server replies or from JSON written here, and writes them as order lines.
 * fromJson accepts two spellings for five of the keys, while toJson writes just one of them.
 * empty() and copyWith() build lines in memory and differ in how they set hasScanOption: true for
 * a blank line, false for a changed copy. The current time stands in for a creation date in both
 * fromJson and empty().
 */
#include "BHGZizirProductModel.h"

#include "core/utils/DateTimeText.h"
#include "core/utils/RecordCopy.h"

using namespace JsonUtil;

BHGZizirProductModel BHGZizirProductModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BHGZizirProductModel"));
    BHGZizirProductModel p;
    p.id = readInt(json, "id", 0);
    p.name = readText(json, "name", QString());
    // eitherKey chooses the key name before the read. A reply carrying "inventoryTypeID": 3 and a
    // cached line carrying "inventoryTypeId": 3 both end as 3; dropping the second name would turn
    // cached lines into 0. The category, product type and two creation fields work the same way.
    p.inventoryTypeId = readInt(json, eitherKey(json, "inventoryTypeID", "inventoryTypeId"), 0);
    p.inventoryTypeName = readText(json, "inventoryTypeName", QString());
    p.inventoryTypeSeq = readInt(json, "inventoryTypeSeq", 0);
    p.categoryId = readInt(json, eitherKey(json, "categoryID", "categoryId"), 0);
    p.categoryName = readText(json, "categoryName", QString());
    p.categorySequence = readInt(json, "categorySequence", 0);
    p.productTypeId = readInt(json, eitherKey(json, "productTypeID", "productTypeId"), 0);
    p.productCode = readText(json, "productCode", QString());
    p.productBHGUnitID = readInt(json, "productBHGUnitID", 0);
    p.productBHGUnitName = readText(json, "productBHGUnitName", QString());
    p.productBHGUnitSymbol = readText(json, "productBHGUnitSymbol", QString());
    p.animalCategory = readText(json, "animalCategory", QString());
    p.isEnabled = readBool(json, "isEnabled", false);
    // The date is kept as text and not parsed. The fallback is computed on each call, so reading
    // the same dateless JSON at two different moments can give records that compare unequal, since
    // operator== covers this field too.
    p.createdDate = readText(json, eitherKey(json, "created_Date", "createdDate"),
                             DateTimeText::toIso(QDateTime::currentDateTime()));
    p.createdBy = readText(json, eitherKey(json, "created_By", "createdBy"), QString());
    p.sequence = readInt(json, "sequence", 0);
    p.recordNumber = readInt(json, "recordNumber", 0);
    p.prodImageThumbURL = readText(json, "prodImageThumbURL", QString());
    p.hasScanOption = readBool(json, "hasScanOption", false);
    p.selectedScanOptionID = readInt(json, "selectedScanOptionID", 0);
    // Stays empty when the product has no chosen option; a present one goes through
    // ProductScanOptionModel::fromJson. Unlike BHGProductViewSession, which shares its option
    // through a pointer, the line owns this one by value, so comparing two lines compares the
    // contents.
    p.selectedScanOption = readOptionalRecord<ProductScanOptionModel>(json, "selectedScanOption",
                                                                      &ProductScanOptionModel::fromJson);
    // Quantities are doubles, so an amount such as 2.5 keeps its fraction.
    p.enteredQuantity = readNumber(json, "enteredQuantity", 0.0);
    p.productOrderBuild =
        readRecords<BHGBuildProductOrder>(json, "productOrderBuild", &BHGBuildProductOrder::fromJson);
    p.orderUUID = readText(json, "orderUUID", QString());
    // An integer code with several values, not a flag, despite its name; reading it as a bool
    // would merge the codes above 1.
    p.isProcessedProduct = readInt(json, "isProcessedProduct", 0);
    p.isProcessedAnimalCategory = readText(json, "isProcessedAnimalCategory", QString());
    p.production_code = readText(json, "production_code", QString());
    p.nearestAvailableShipDate = readText(json, "nearestAvailableShipDate", QString());
    p.nextAvailableShipDate = readText(json, "nextAvailableShipDate", QString());
    p.stockQty = readNumber(json, "stockQty", 0.0);
    return p;
}

QList<BHGZizirProductModel> BHGZizirProductModel::fromJsonList(const Json &array)
{
    return readEach<BHGZizirProductModel>(requireArray(array, QStringLiteral("products")), {},
                                          &BHGZizirProductModel::fromJson);
}

Json BHGZizirProductModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["name"] = toStd(name);
    // Written as "inventoryTypeId" although replies say "inventoryTypeID". fromJson must go on
    // accepting this spelling, or a line saved from here would lose its type when loaded.
    json["inventoryTypeId"] = inventoryTypeId;
    json["inventoryTypeName"] = toStd(inventoryTypeName);
    json["inventoryTypeSeq"] = inventoryTypeSeq;
    json["categoryId"] = categoryId;
    json["categoryName"] = toStd(categoryName);
    json["categorySequence"] = categorySequence;
    json["productTypeId"] = productTypeId;
    json["productCode"] = toStd(productCode);
    json["productBHGUnitID"] = productBHGUnitID;
    json["productBHGUnitName"] = toStd(productBHGUnitName);
    json["productBHGUnitSymbol"] = toStd(productBHGUnitSymbol);
    json["animalCategory"] = toStd(animalCategory);
    json["isEnabled"] = isEnabled;
    json["createdDate"] = toStd(createdDate);
    json["createdBy"] = toStd(createdBy);
    json["sequence"] = sequence;
    json["recordNumber"] = recordNumber;
    json["prodImageThumbURL"] = toStd(prodImageThumbURL);
    json["hasScanOption"] = hasScanOption;
    json["selectedScanOptionID"] = selectedScanOptionID;
    json["selectedScanOption"] = selectedScanOption ? selectedScanOption->toJson() : Json(nullptr);
    json["enteredQuantity"] = enteredQuantity;
    // Null means that no build list was set. A list that is set but empty goes through
    // writeRecords instead, so the two states are written by different paths.
    json["productOrderBuild"] = productOrderBuild ? writeRecords(*productOrderBuild) : Json(nullptr);
    json["orderUUID"] = toStd(orderUUID);
    json["isProcessedProduct"] = isProcessedProduct;
    json["isProcessedAnimalCategory"] = toStd(isProcessedAnimalCategory);
    json["production_code"] = toStd(production_code);
    json["nearestAvailableShipDate"] = toStd(nearestAvailableShipDate);
    json["nextAvailableShipDate"] = toStd(nextAvailableShipDate);
    json["stockQty"] = stockQty;
    return json;
}

// Differs from a default-constructed record in three fields: both flags are true and the creation
// date is filled in. The id and enteredQuantity remain 0, so the caller has to supply them.
BHGZizirProductModel BHGZizirProductModel::empty()
{
    BHGZizirProductModel p;
    p.isEnabled = true;
    p.hasScanOption = true;
    p.createdDate = DateTimeText::toIso(QDateTime::currentDateTime());
    return p;
}

// Fields left out of changes keep their value. An empty build list can be passed to replace the
// old rows, but the absent state cannot be restored this way, because an unset optional means "no
// change".
BHGZizirProductModel BHGZizirProductModel::copyWith(const Changes &changes) const
{
    BHGZizirProductModel copy = *this;
    replaceIfGiven(copy.enteredQuantity, changes.enteredQuantity);
    replaceIfGiven(copy.productOrderBuild, changes.productOrderBuild);
    // Runs even when changes is empty, so copyWith({}) on a line with hasScanOption true is not
    // equal to that line. The option and its ID are left in place: a line with option 7 and
    // quantity 1, changed to quantity 5, still carries 7 but is no longer ordered by pack.
    copy.hasScanOption = false;
    return copy;
}
