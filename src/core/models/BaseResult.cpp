/*
 * Converts the status triple to and from JSON under the keys "Status", "Code" and "Message".
 */
#include "BaseResult.h"

BaseResult BaseResult::fromJson(const Json &json)
{
    JsonUtil::requireObject(json, QStringLiteral("BaseResult"));
    // The values fill the fields by position, so they must follow the order of declaration.
    return {int(JsonUtil::readInt(json, "Status", 0)), JsonUtil::readText(json, "Code", QString()),
            JsonUtil::readText(json, "Message", QString())};
}

Json BaseResult::toJson() const
{
    Json json = Json::object();
    json["Status"] = Status;
    json["Code"] = JsonUtil::toStd(Code);
    json["Message"] = JsonUtil::toStd(Message);
    return json;
}
