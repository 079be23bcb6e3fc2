#include "LogOutActivityRequest.h"

#include "core/CCommon.h"
#include "features/Auth/Model/UserInfoModel.h"

using JsonUtil::toStd;

LogOutActivityRequest LogOutActivityRequest::forCurrentUser(const QString &remarks)
{
    LogOutActivityRequest request;
    request.Remarks = remarks;
    if (const auto &user = CCommon::userSlot()) {
        request.SessionToken = user->SessionToken;
        bool ok = false;
        const qint64 employee = user->EmployeeID.toLongLong(&ok);
        request.LoginID = ok ? employee : 0;
    }
    request.takeDeviceFacts();
    return request;
}

Json LogOutActivityRequest::toJson() const
{
    return Json{
        {"SessionToken", toStd(SessionToken)}, {"Remarks", toStd(Remarks)}, {"LoginID", LoginID},
        {"IPAddress", toStd(IPAddress)},       {"Channel", toStd(Channel)}, {"DeviceInfo", toStd(DeviceInfo)},
        {"BrowserInfo", toStd(BrowserInfo)}};
}
