#pragma once

#include "core/deviceinfo/DeviceInformation.h"
#include "core/models/ApiRequestBase.h"
#include "core/models/UserInfoModel.h"
#include "core/utils/Json.h"

#include <QString>

// The body of the sign-out call: the envelope plus the session token and a remark.
struct LogOutActivityRequest : ApiRequestBase {
    QString SessionToken;
    QString Remarks;

    // The user's token and employee number ("" and 0 without a user), the device facts.
    static LogOutActivityRequest make(const std::optional<UserInfoModel> &user, const DeviceFacts &device,
                                      const QString &remarks);

    Json toJson() const;
};
