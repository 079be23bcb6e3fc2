/*
 * Sends the sign-in calls through GatewayTransport and hands back its ApiResult untouched, so
 * judging a reply's Status is left to the caller. Sign-in and sign-out post typed bodies, the menu
 * rights wrap a JSON argument in a generic request, and the assigned users go through a named
 * stored procedure. What the calls need beyond their arguments comes from the current UserSession.
 */
#include "LoginAuthService.h"

#include "core/CCommon.h"
#include "core/connectivity/GatewayTransport.h"
#include "core/connectivity/ServerCheck.h"
#include "core/models/GenericApiJsonRequest.h"
#include "core/session/UserSession.h"
#include "features/Auth/Model/LoginAuthRequest.h"

QCoro::Task<ApiResult> LoginAuthService::apiConnectionCheck(QString serverBase)
{
    return ServerCheck::post(std::move(serverBase));
}

QCoro::Task<ApiResult> LoginAuthService::authenticatelogin(QString loginId, QString encryptedSecret)
{
    // A local of the coroutine lives in its frame, so the body stays valid while the post is
    // suspended.
    const LoginAuthRequest request(std::move(loginId), std::move(encryptedSecret),
                                   UserSession::current().deviceFacts());
    co_return co_await GatewayTransport::postJson(request,
                                                  CCommon::getBHGAPI(QStringLiteral("/Authenticate/Login/")));
}

QCoro::Task<ApiResult> LoginAuthService::getUserProfileMenuAccess(QString profileCode)
{
    // The argument becomes JSON text first and travels as a string inside the generic request, not
    // as a nested object.
    const Json argument{{"MenuCategoryCode", ""}, {"ProfileCode", JsonUtil::toStd(profileCode)}};
    const auto request =
        GenericApiJsonRequest::make(UserSession::current().requestOrigin(), JsonUtil::dump(argument));
    co_return co_await GatewayTransport::postJson(
        request, CCommon::getBHGAPI(QStringLiteral("/Authenticate/ProfileMenuAccess/")));
}

QCoro::Task<ApiResult> LoginAuthService::logOut(LogOutActivityRequest request)
{
    co_return co_await GatewayTransport::postJson(request,
                                                  CCommon::getBHGAPI(QStringLiteral("/Authenticate/Logout")));
}

QCoro::Task<ApiResult> LoginAuthService::assignedUsersSelect(QString jsonArgument)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_user_assigned_list_select"),
                                                      std::move(jsonArgument));
}
