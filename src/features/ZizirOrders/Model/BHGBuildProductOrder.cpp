/*
 * Converts rows of an order line's build list from and to JSON and makes changed copies of them.
 * Reading and writing use the same key names, so a key renamed on one side must be renamed on the
 * other.
 */
#include "BHGBuildProductOrder.h"

#include "core/utils/RecordCopy.h"

using namespace JsonUtil;

namespace {

// Reads one tracking record with the given reader and puts T::empty() in place of an absent one,
// so a row holds a usable record in each of its three tracking fields.
template <typename T, typename Read> T readTracking(const Json &json, std::string_view key, Read read)
{
    return readOptionalRecord<T>(json, key, read).value_or(T::empty());
}

} // namespace

BHGBuildProductOrder BHGBuildProductOrder::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BHGBuildProductOrder"));
    // The row is a local value: when a read throws, the caller gets the exception and no
    // half-filled row.
    BHGBuildProductOrder row;
    row.uuid = readText(json, "uuid");
    row.id = readInt(json, "id");
    row.orderId = readInt(json, "orderId");
    row.orderProductId = readInt(json, "orderProductId");
    row.unitQuantity = readNumber(json, "unitQuantity");
    row.unitId = readInt(json, "unitId");
    row.price = readNumber(json, "price");
    row.perUnitQty = readNumber(json, "perUnitQty");
    row.perUnitQtyUnitId = readInt(json, "perUnitQtyUnitId");
    row.weightInLbs = readNumber(json, "weightInLbs");
    row.weightInKgs = readNumber(json, "weightInKgs");
    row.boxNumber = readInt(json, "boxNumber");
    row.palletNumber = readInt(json, "palletNumber");
    row.buildItemProductionCode = readTracking<ProductProductionCodeModel>(
        json, "buildItemProductionCode", &ProductProductionCodeModel::fromMap);
    row.buildItemNonBHGTracking =
        readTracking<NonBHGTrackingModel>(json, "buildItemNonBHGTracking", &NonBHGTrackingModel::fromMap);
    row.buildItemCarcass = readTracking<BHGCarcassModel>(json, "buildItemCarcass", &BHGCarcassModel::fromMap);
    return row;
}

QList<BHGBuildProductOrder> BHGBuildProductOrder::fromJsonList(const Json &array)
{
    return readEach<BHGBuildProductOrder>(requireArray(array, QStringLiteral("build rows")), {},
                                          &BHGBuildProductOrder::fromJson);
}

Json BHGBuildProductOrder::toJson() const
{
    Json json = Json::object();
    json["uuid"] = toStd(uuid);
    json["id"] = id;
    json["orderId"] = orderId;
    json["orderProductId"] = orderProductId;
    json["unitQuantity"] = unitQuantity;
    json["unitId"] = unitId;
    json["price"] = price;
    json["perUnitQty"] = perUnitQty;
    json["perUnitQtyUnitId"] = perUnitQtyUnitId;
    json["weightInLbs"] = weightInLbs;
    json["weightInKgs"] = weightInKgs;
    json["boxNumber"] = boxNumber;
    json["palletNumber"] = palletNumber;
    // The tracking records are written even when blank, so a row read without them is written back
    // with them.
    json["buildItemProductionCode"] = buildItemProductionCode.toJson();
    json["buildItemNonBHGTracking"] = buildItemNonBHGTracking.toJson();
    json["buildItemCarcass"] = buildItemCarcass.toJson();
    return json;
}

BHGBuildProductOrder BHGBuildProductOrder::copyWith(const Changes &changes) const
{
    BHGBuildProductOrder copy = *this;
    replaceIfGiven(copy.perUnitQty, changes.perUnitQty);
    replaceIfGiven(copy.perUnitQtyUnitId, changes.perUnitQtyUnitId);
    replaceIfGiven(copy.weightInLbs, changes.weightInLbs);
    replaceIfGiven(copy.weightInKgs, changes.weightInKgs);
    return copy;
}
