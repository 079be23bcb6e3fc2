#pragma once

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
    // "/Authenticate/Logout" with a LogOutActivityRequest built from the user slot now.
    virtual QCoro::Task<ApiResult> logOut(QString remarks) = 0;
    // The gateway procedure "dbo.sp_mb_user_assigned_list_select" with `jsonArgument`.
    virtual QCoro::Task<ApiResult> assignedUsersSelect(QString jsonArgument) = 0;
};
