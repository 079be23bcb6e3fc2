/*
 * Builds the sign-out body from a possibly absent user and the device facts, then writes it as
 * JSON with the inherited envelope fields beside its own two.
 */
#include "LogOutActivityRequest.h"

using JsonUtil::toStd;

LogOutActivityRequest LogOutActivityRequest::make(const std::optional<UserInfoModel> &user,
                                                  const DeviceFacts &device, const QString &remarks)
{
    LogOutActivityRequest request;
    // The origin takes a number while the user holds text: "00123" gives 123, and "A12" or an
    // empty text gives 0, so an unreadable ID does not stop the sign-out.
    qint64 employee = 0;
    if (user) {
        request.SessionToken = user->SessionToken;
        bool ok = false;
        employee = user->EmployeeID.toLongLong(&ok);
        if (!ok)
            employee = 0;
    }
    request.setOrigin({employee, device.ipAddress.value_or(QString()), device.deviceInfo});
    request.Remarks = remarks;
    return request;
}

Json LogOutActivityRequest::toJson() const
{
    return Json{
        {"SessionToken", toStd(SessionToken)}, {"Remarks", toStd(Remarks)}, {"LoginID", LoginID},
        {"IPAddress", toStd(IPAddress)},       {"Channel", toStd(Channel)}, {"DeviceInfo", toStd(DeviceInfo)},
        {"BrowserInfo", toStd(BrowserInfo)}};
}
