/*
 * Builds the reply envelope for outcomes made locally and converts it to and from JSON. Reading
 * and writing use the same six keys, and the status triple goes through BaseResult both ways.
 */
#include "ApiResult.h"

ApiResult ApiResult::empty()
{
    ApiResult result;
    result.BHGResposneBase = {1, {}, {}};
    result.apiResponse = QByteArrayLiteral("{}");
    return result;
}

ApiResult ApiResult::failure(const QString &code, const QString &message, const QString &apiresponseHeader)
{
    ApiResult result;
    result.BHGResposneBase = {0, code, message};
    result.apiresponseHeader = apiresponseHeader;
    return result;
}

ApiResult ApiResult::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("ApiResult"));
    ApiResult result;
    // The status is read first and must be present, so an object without it fails before any
    // payload is taken.
    result.BHGResposneBase = BaseResult::fromJson(readObject(json, "BHGResposneBase"));
    // A missing payload leaves empty bytes here, not the "{}" that empty() puts in.
    result.apiResponse = readText(json, "apiResponse", QString()).toUtf8();
    result.apiresponseHeader = readText(json, "apiresponseHeader", QString());
    result.apiScalarresponse = readReal(json, "apiScalarresponse", 0.0);
    result.IsAPIResponseEncrypted = readBool(json, "IsAPIResponseEncrypted", false);
    result.httpStatusCode = int(readInt(json, "httpStatusCode", 0));
    return result;
}

Json ApiResult::toJson() const
{
    Json json = Json::object();
    json["BHGResposneBase"] = BHGResposneBase.toJson();
    // The bytes already hold UTF-8, so they are copied as they are, without a detour through
    // UTF-16.
    json["apiResponse"] = apiResponse.toStdString();
    json["apiresponseHeader"] = JsonUtil::toStd(apiresponseHeader);
    json["apiScalarresponse"] = apiScalarresponse;
    json["IsAPIResponseEncrypted"] = IsAPIResponseEncrypted;
    json["httpStatusCode"] = httpStatusCode;
    return json;
}
