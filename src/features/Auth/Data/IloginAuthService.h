#pragma once

#include "features/Auth/Model/LogOutActivityRequest.h"

#include <QCoroTask>
#include <QString>

struct ApiResult;

// The sign-in calls below "/Authenticate/" and the list of users to whom orders may be assigned.
// Every call ends in an ApiResult; transport failures come back as values, never as exceptions.
class IloginAuthService {
public:
    virtual ~IloginAuthService() = default;

    // POST serverBase + "/Authenticate/ConnectionCheck" with "{}", 30 s. `serverBase` is
    // "https://" + address + API path, built by the caller from the address under test.
    virtual QCoro::Task<ApiResult> apiConnectionCheck(QString serverBase) = 0;
    // "/Authenticate/Login/" with a LoginAuthRequest; `loginId` exactly as typed.
    virtual QCoro::Task<ApiResult> authenticatelogin(QString loginId, QString encryptedSecret) = 0;
    // "/Authenticate/ProfileMenuAccess/" with the profile's menu-rights request.
    virtual QCoro::Task<ApiResult> getUserProfileMenuAccess(QString profileCode) = 0;
    // "/Authenticate/Logout" with the request, built by the caller from the user who signs out.
    virtual QCoro::Task<ApiResult> logOut(LogOutActivityRequest request) = 0;
    // The gateway procedure "dbo.sp_mb_user_assigned_list_select" with `jsonArgument`.
    virtual QCoro::Task<ApiResult> assignedUsersSelect(QString jsonArgument) = 0;
};
