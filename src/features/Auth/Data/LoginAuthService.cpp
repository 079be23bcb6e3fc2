#include "LoginAuthService.h"

#include "core/CCommon.h"
#include "core/connectivity/ConnectJson.h"
#include "core/models/GenericApiJsonRequest.h"
#include "features/Auth/Model/LogOutActivityRequest.h"
#include "features/Auth/Model/LoginAuthRequest.h"

using namespace std::chrono_literals;

QCoro::Task<ApiResult> LoginAuthService::apiConnectionCheck(QString serverBase)
{
    co_return co_await postJson(Json::object(), serverBase + QStringLiteral("/Authenticate/ConnectionCheck"),
                                30s);
}

QCoro::Task<ApiResult> LoginAuthService::authenticatelogin(QString loginId, QString encryptedSecret)
{
    const LoginAuthRequest request(std::move(loginId), std::move(encryptedSecret));
    co_return co_await postJson(request, CCommon::getBHGAPI(QStringLiteral("/Authenticate/Login/")));
}

QCoro::Task<ApiResult> LoginAuthService::getUserProfileMenuAccess(QString profileCode)
{
    const Json argument{{"MenuCategoryCode", ""}, {"ProfileCode", JsonUtil::toStd(profileCode)}};
    const auto request = GenericApiJsonRequest::forCurrentUser(JsonUtil::dump(argument));
    co_return co_await postJson(request,
                                CCommon::getBHGAPI(QStringLiteral("/Authenticate/ProfileMenuAccess/")));
}

QCoro::Task<ApiResult> LoginAuthService::logOut(QString remarks)
{
    const auto request = LogOutActivityRequest::forCurrentUser(remarks);
    co_return co_await postJson(request, CCommon::getBHGAPI(QStringLiteral("/Authenticate/Logout")));
}

QCoro::Task<ApiResult> LoginAuthService::assignedUsersSelect(QString jsonArgument)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_user_assigned_list_select"),
                                                      std::move(jsonArgument));
}
