#pragma once

#include "IloginAuthService.h"

// The authentication calls over the gateway transport (postJson). Keeps no state.
class LoginAuthService : public IloginAuthService {
public:
    QCoro::Task<ApiResult> apiConnectionCheck(QString serverBase) override;
    QCoro::Task<ApiResult> authenticatelogin(QString loginId, QString encryptedSecret) override;
    QCoro::Task<ApiResult> getUserProfileMenuAccess(QString profileCode) override;
    QCoro::Task<ApiResult> logOut(LogOutActivityRequest request) override;
    QCoro::Task<ApiResult> assignedUsersSelect(QString jsonArgument) override;
};
