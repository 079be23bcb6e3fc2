/*
 * Converts a picker entry to and from JSON, holding its scalars as text.
 */
#include "DropdownItemModel.h"

DropdownItemModel DropdownItemModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("DropdownItemModel"));
    // An ID sent as the number 12 is held as "12", and toJson writes it back as a string.
    return {readAsText(json, "Text"), readAsText(json, "Value"), readAsText(json, "ID"),
            readBool(json, "isSelected", false)};
}

Json DropdownItemModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["Text"] = toStd(Text);
    json["Value"] = toStd(Value);
    json["ID"] = toStd(ID);
    json["isSelected"] = isSelected;
    return json;
}
