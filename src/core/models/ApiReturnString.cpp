/*
 * Unwraps a payload that may itself arrive as JSON text and writes it back as a one-key object.
 */
#include "ApiReturnString.h"

ApiReturnString ApiReturnString::fromJson(const Json &json)
{
    // Text is parsed a second time, so a string holding an object passes the check below, while
    // one holding "[1]" fails it.
    const Json object = json.is_string() ? JsonUtil::parse(JsonUtil::toQ(json.get<std::string>())) : json;
    JsonUtil::requireObject(object, QStringLiteral("ApiReturnString"));
    return {JsonUtil::readText(object, "jsonReturnString", QStringLiteral("{}"))};
}

Json ApiReturnString::toMap() const
{
    return Json{{"jsonReturnString", JsonUtil::toStd(jsonReturnString)}};
}

QString ApiReturnString::toJson() const
{
    return JsonUtil::dump(toMap());
}

QString ApiReturnString::toString() const
{
    return QStringLiteral("ApiReturnString(jsonReturnString: ") + jsonReturnString + QLatin1Char(')');
}
