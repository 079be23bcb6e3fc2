/*
 * Gathers the typed ID, the already encrypted secret and the device facts into the sign-in body
 * and writes it as JSON.
 */
#include "LoginAuthRequest.h"

using JsonUtil::toStd;

LoginAuthRequest::LoginAuthRequest(QString loginId, QString encryptedSecret, const DeviceFacts &device)
    : LoginID(std::move(loginId)), Pin(std::move(encryptedSecret)),
      IPAddress(device.ipAddress.value_or(QString()))
{
    // Empty device info leaves the member's default in place, so the key carries the text "{}" and
    // not an empty string.
    if (!device.deviceInfo.isEmpty())
        DeviceInfo = device.deviceInfo;
}

Json LoginAuthRequest::toJson() const
{
    return Json{{"LoginID", toStd(LoginID)},     {"Pin", toStd(Pin)},
                {"IPAddress", toStd(IPAddress)}, {"BrowserInfo", toStd(BrowserInfo)},
                {"Channel", toStd(Channel)},     {"DeviceInfo", toStd(DeviceInfo)}};
}
