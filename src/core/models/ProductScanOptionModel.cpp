/*
 * Carries a scan option between a JSON object and the struct, field by field under the same key
 * names. Reading checks that the value is an object before any key is read, and writing puts out
 * the same twenty keys, so a key added on one side has to be added on the other. Because reading
 * requires each key, a written object that lacks one can't be read back.
 */
#include "ProductScanOptionModel.h"

ProductScanOptionModel ProductScanOptionModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("ProductScanOptionModel"));
    ProductScanOptionModel option;
    option.ID = readInt(json, "ID");
    option.ProductID = readInt(json, "ProductID");
    option.OptionUnitID = readInt(json, "OptionUnitID");
    option.OptionUnitName = readText(json, "OptionUnitName");
    option.OptionUnitSymbol = readText(json, "OptionUnitSymbol");
    option.Name = readText(json, "Name");
    option.Description = readText(json, "Description");
    // Read as a number and not as an integer, so a fractional amount such as 2.5 keeps its
    // fraction.
    option.Quantity = readNumber(json, "Quantity");
    option.isAvailableForCustomer = readInt(json, "isAvailableForCustomer");
    option.PerQTYUnitID = readInt(json, "PerQTYUnitID");
    option.PerQTYUnitName = readText(json, "PerQTYUnitName");
    option.PerQTYUnitSymbol = readText(json, "PerQTYUnitSymbol");
    // The flag stays an integer, here and in isAvailableForCustomer, so a 1 that was read is
    // written back as 1 and not as true.
    option.isPrePacked = readInt(json, "isPrePacked");
    option.PrePackedQty = readNumber(json, "PrePackedQty");
    option.PrePackedUnitID = readInt(json, "PrePackedUnitID");
    option.PrePackedUnitName = readText(json, "PrePackedUnitName");
    option.PrePackedUnitSymbol = readText(json, "PrePackedUnitSymbol");
    option.PrePackedMeasurementType = readInt(json, "PrePackedMeasurementType");
    option.CreatedDate = readDateTime(json, "CreatedDate");
    option.CreatedBy = readText(json, "CreatedBy");
    return option;
}

Json ProductScanOptionModel::toJson() const
{
    using namespace JsonUtil;
    Json json = Json::object();
    json["ID"] = ID;
    json["ProductID"] = ProductID;
    json["OptionUnitID"] = OptionUnitID;
    json["OptionUnitName"] = toStd(OptionUnitName);
    json["OptionUnitSymbol"] = toStd(OptionUnitSymbol);
    json["Name"] = toStd(Name);
    json["Description"] = toStd(Description);
    json["Quantity"] = Quantity;
    json["isAvailableForCustomer"] = isAvailableForCustomer;
    json["PerQTYUnitID"] = PerQTYUnitID;
    json["PerQTYUnitName"] = toStd(PerQTYUnitName);
    json["PerQTYUnitSymbol"] = toStd(PerQTYUnitSymbol);
    json["isPrePacked"] = isPrePacked;
    json["PrePackedQty"] = PrePackedQty;
    json["PrePackedUnitID"] = PrePackedUnitID;
    json["PrePackedUnitName"] = toStd(PrePackedUnitName);
    json["PrePackedUnitSymbol"] = toStd(PrePackedUnitSymbol);
    json["PrePackedMeasurementType"] = PrePackedMeasurementType;
    // JSON has no date type, so the date is written through the helper that pairs with
    // readDateTime above.
    json["CreatedDate"] = writeDateTime(CreatedDate);
    json["CreatedBy"] = toStd(CreatedBy);
    return json;
}
