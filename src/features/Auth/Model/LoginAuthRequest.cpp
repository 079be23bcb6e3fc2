#include "LoginAuthRequest.h"

#include "core/CCommon.h"

using JsonUtil::toStd;

LoginAuthRequest::LoginAuthRequest(QString loginId, QString encryptedSecret)
    : LoginID(std::move(loginId)), Pin(std::move(encryptedSecret)),
      IPAddress(CCommon::ipAddress().value_or(QString()))
{
    if (!CCommon::deviceInfo().isEmpty())
        DeviceInfo = CCommon::deviceInfo();
}

Json LoginAuthRequest::toJson() const
{
    return Json{{"LoginID", toStd(LoginID)},     {"Pin", toStd(Pin)},
                {"IPAddress", toStd(IPAddress)}, {"BrowserInfo", toStd(BrowserInfo)},
                {"Channel", toStd(Channel)},     {"DeviceInfo", toStd(DeviceInfo)}};
}
