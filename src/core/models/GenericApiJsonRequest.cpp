/*
 * Builds the inner request from the caller's origin and argument text, and writes it together with
 * the shared envelope fields.
 */
#include "GenericApiJsonRequest.h"

GenericApiJsonRequest GenericApiJsonRequest::make(const RequestOrigin &origin, const QString &jsonString)
{
    GenericApiJsonRequest request;
    // Sets the login, address and device only; the channel and browser fields keep their defaults.
    request.setOrigin(origin);
    request.JSONString = jsonString;
    return request;
}

Json GenericApiJsonRequest::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["LoginID"] = LoginID;
    json["IPAddress"] = toStd(IPAddress);
    json["Channel"] = toStd(Channel);
    json["DeviceInfo"] = toStd(DeviceInfo);
    json["BrowserInfo"] = toStd(BrowserInfo);
    json["JSONString"] = toStd(JSONString);
    json["IsJSONStringEncrypted"] = IsJSONStringEncrypted;
    return json;
}
