/*
 * Converts the product view's choices to a JSON object (toMap, fromMap) and to text holding that
 * object (toJson, fromJson). The text pair only wraps the object pair, so a new field belongs in
 * toMap and fromMap. BhgOrderModel uses the text pair to embed the session in an order as a
 * string.
 */
#include "BHGProductViewSession.h"

using namespace JsonUtil;

Json BHGProductViewSession::toMap() const
{
    Json json = Json::object();
    json["hasScanOption"] = hasScanOption;
    json["selectedScanOptionID"] = selectedScanOptionID;
    json["selectedScanOption"] = selectedScanOption ? selectedScanOption->toJson() : Json(nullptr);
    json["enteredQuantity"] = enteredQuantity;
    return json;
}

QString BHGProductViewSession::toJson() const
{
    return dump(toMap());
}

BHGProductViewSession BHGProductViewSession::fromMap(const Json &map)
{
    requireObject(map, QStringLiteral("BHGProductViewSession"));
    BHGProductViewSession session;
    session.hasScanOption = readBool(map, "hasScanOption", false);
    session.selectedScanOptionID = readTruncated(map, "selectedScanOptionID", 0);
    // Without an option the pointer stays null, which toMap writes as null again.
    if (auto option = readOptionalRecord<ProductScanOptionModel>(map, "selectedScanOption",
                                                                 &ProductScanOptionModel::fromJson))
        session.selectedScanOption = std::make_shared<const ProductScanOptionModel>(std::move(*option));
    // A missing quantity gives 0.0, not the 1.0 that empty() starts with.
    session.enteredQuantity = readNumber(map, "enteredQuantity", 0.0);
    return session;
}

BHGProductViewSession BHGProductViewSession::fromJson(const QString &text)
{
    return fromMap(parse(text));
}

// The options are compared as pointers. A copied session equals its source, but one written with
// toJson and read back holds a newly allocated option and compares unequal, even with identical
// contents. Without an option both pointers are null and only the other three fields count.
bool BHGProductViewSession::operator==(const BHGProductViewSession &other) const
{
    return hasScanOption == other.hasScanOption && selectedScanOptionID == other.selectedScanOptionID &&
           selectedScanOption == other.selectedScanOption && enteredQuantity == other.enteredQuantity;
}
