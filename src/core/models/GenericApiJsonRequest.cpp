#include "GenericApiJsonRequest.h"

#include "core/CCommon.h"
#include "features/Auth/Model/UserInfoModel.h"

GenericApiJsonRequest GenericApiJsonRequest::forCurrentUser(const QString &jsonString)
{
    GenericApiJsonRequest request;
    const auto &user = CCommon::userSlot();
    request.LoginID = user ? user->ID : 0;
    request.takeDeviceFacts();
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
