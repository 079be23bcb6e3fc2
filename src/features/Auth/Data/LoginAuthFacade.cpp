/*
 * Carries sign-in, menu rights, the connection check and sign-out between callers and the service.
 * Sign-in checks the number, encrypts the credentials, calls the server and, on status 1, hands
 * the reply to the user session together with a callback that fetches the rights. Sign-out runs
 * the other way: the session receives a callback that tells the server. Coroutines copy the facade
 * or its service pointer first, because the object may be gone after a suspension.
 */
#include "LoginAuthFacade.h"

#include "LoginAuthService.h"
#include "core/CCommon.h"
#include "core/connectivity/GatewayTransport.h"
#include "core/logging/AppLogger.h"
#include "core/platform/LoadableModule.h"
#include "core/session/UserSession.h"

#include <QDebug>

LoginAuthFacade::LoginAuthFacade() : LoginAuthFacade(std::make_shared<LoginAuthService>()) {}

LoginAuthFacade::LoginAuthFacade(std::shared_ptr<IloginAuthService> service) : m_service(std::move(service))
{
}

QCoro::Task<ApiResult> LoginAuthFacade::authenticatelogin(QString employeeId, QString pin) const
{
    const LoginAuthFacade self = *this; // the caller's facade may go while the calls run

    bool isNumber = false;
    // Rejects anything but a whole number before encryption or any call to the server.
    const qint64 number = employeeId.toLongLong(&isNumber);
    if (!isNumber)
        co_return ApiResult::failure(QStringLiteral("VAL-001"),
                                     QStringLiteral("Invalid Mobile ID — must be a number."));

    ApiResult reply;
    try {
        // The secret uses the parsed number, so "0123" contributes "123" at both ends, while the
        // typed text is sent unchanged as the login ID.
        const QString n = QString::number(number);
        const QString secret = CCommon::encrypt(n + QLatin1Char(':') + pin + QLatin1Char(':') + n);
        reply = co_await self.m_service->authenticatelogin(employeeId, secret);
    } catch (const LoadableModule::Missing &e) {
        AppLogger::error(authLogTag, QStringLiteral("Sign-in could not be sent"),
                         QString::fromUtf8(e.what()));
        co_return ApiResult::failure(cannotEncryptCode, cannotEncryptMessage);
    } catch (const std::exception &e) {
        AppLogger::error(authLogTag, QStringLiteral("Sign-in could not be sent"),
                         QString::fromUtf8(e.what()));
        co_return ApiResult::failure(authFailureCode, authFailureMessage);
    }
    // A refusal goes back to the caller as received, and the session is not touched.
    if (reply.BHGResposneBase.Status != 1)
        co_return reply;
    // Named, not a temporary in the co_await expression: GCC 12 destroys such temporaries twice.
    UserSession::RightsFetch fetchRights = [self](QString profileCode) {
        return self.getUserProfileMenuAccess(std::move(profileCode));
    };
    // This runs outside the try above, so an exception leaving the session's sign-in reaches the
    // caller.
    co_return co_await UserSession::current().signIn(std::move(reply), std::move(fetchRights));
}

QCoro::Task<QList<UserProfileAccessModel>>
LoginAuthFacade::getUserProfileMenuAccess(QString profileCode) const
{
    const auto service = m_service;
    ApiResult reply = co_await service->getUserProfileMenuAccess(std::move(profileCode));
    QList<UserProfileAccessModel> rows;
    // A server that refuses grants nothing; a call that got no answer must not sign in a user without rights.
    if (GatewayTransport::failedOnTheWay(reply))
        throw std::runtime_error("the menu rights could not be fetched: " +
                                 reply.BHGResposneBase.Code.toStdString());
    // An empty list means the server refused, unlike the exceptions, which mean the rights are
    // unknown.
    if (reply.BHGResposneBase.Status != 1)
        co_return rows;
    // The decrypted text replaces the body, so one parse below serves both plain and encrypted
    // replies.
    if (reply.IsAPIResponseEncrypted)
        reply.apiResponse = CCommon::decrypt(reply.apiResponseText()).toUtf8();
    try {
        // One unreadable row fails the whole fetch, so a partial set of rights is not returned.
        const Json decoded = JsonUtil::parse(reply.apiResponse);
        for (const Json &row : JsonUtil::requireArray(decoded))
            rows.append(UserProfileAccessModel::fromJson(row));
    } catch (const std::exception &e) {
        throw std::runtime_error(std::string("the menu rights are not readable: ") + e.what());
    }
    co_return rows;
}

QCoro::Task<ServerCheckResult> LoginAuthFacade::apiConnectionCheck(QString serverBase) const
{
    const auto service = m_service;
    co_return ServerCheck::interpret(co_await service->apiConnectionCheck(std::move(serverBase)));
}

QCoro::Task<BaseResult> LoginAuthFacade::logOut(QString remarks, std::optional<UserInfoModel> user) const
{
    const auto service = m_service;
    try {
        const auto request = LogOutActivityRequest::make(user, UserSession::current().deviceFacts(), remarks);
        const ApiResult reply = co_await service->logOut(request);
        co_return reply.BHGResposneBase;
    } catch (const std::exception &) {
        // A standard exception becomes a result with status 0, so callers handle it like any other
        // unsuccessful logout.
        co_return BaseResult{0, authFailureCode, authFailureMessage};
    }
}

QCoro::Task<> LoginAuthFacade::signOut() const
{
    // Named, not a temporary in the co_await expression (see signIn).
    UserSession::LogoutCall tellServer = [facade = *this](std::optional<UserInfoModel> user) -> QCoro::Task<> {
        // The status is only logged: a refused logout raises nothing here that would interrupt the
        // session's sign-out.
        const BaseResult result = co_await facade.logOut(QString(), std::move(user));
        qDebug().noquote() << "Logout status: " << result.Status;
    };
    co_await UserSession::current().signOut(std::move(tellServer));
}
