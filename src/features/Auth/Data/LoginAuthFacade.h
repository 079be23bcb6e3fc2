#pragma once

#include "IloginAuthService.h"
#include "core/connectivity/ServerCheck.h"
#include "core/models/ApiResult.h"
#include "core/models/UserInfoModel.h"
#include "core/models/UserProfileAccessModel.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

// What the sign-in screens need around the authentication calls: validation of the employee ID, the
// encrypted PIN secret, failures with fixed codes, the connection check's outcome and the sign-out call.
// The session (UserSession) does the work after an accepted sign-in.
//
// A cheap value: screens make one over a fresh service for each use. The coroutines keep the service
// alive themselves, so the facade may go away while a call is in flight.
class LoginAuthFacade {
public:
    static inline const QString forcedLogoutRemark = QStringLiteral("Forced Logout - Session Expired");
    // A sign-in that cannot be made on this installation (the crypto module cannot be loaded): no PIN can
    // be right, so the screen says what is wrong instead of "Incorrect PIN".
    static inline const QString cannotEncryptCode = QStringLiteral("APP-CRYPTO");
    static inline const QString cannotEncryptTitle = QStringLiteral("Sign-in is not possible");
    static inline const QString cannotEncryptMessage =
        QStringLiteral("Tarnel cannot encrypt your PIN: a part of its installation (the crypto module) is "
                       "missing or damaged. Reinstall Tarnel, or ask your administrator to.");

    // Over a new LoginAuthService.
    LoginAuthFacade();
    explicit LoginAuthFacade(std::shared_ptr<IloginAuthService> service);

    // Signs in: Status 1 means the user is in the slot, the menu-rights box is rebuilt and the idle
    // detector is armed. Every failure is a result (VAL-001 without a call, APP-CRYPTO when the PIN
    // cannot be encrypted here, EX9999, the server's own refusal, a transport code, or EX9999 when the
    // work after an accepted reply fails).
    QCoro::Task<ApiResult> authenticatelogin(QString employeeId, QString pin) const;

    // The profile's rights rows in server order (decrypted when the reply says so); empty when the reply's
    // Status is not 1. Raises when the rows cannot be read (the sign-in then fails as a whole).
    QCoro::Task<QList<UserProfileAccessModel>> getUserProfileMenuAccess(QString profileCode) const;

    // The server's answer when it answered with a Status other than 0; otherwise the one failure.
    QCoro::Task<ServerCheckResult> apiConnectionCheck(QString serverBase) const;

    // Tells the server that `user` signed out, with their token; the caller has already ended the local
    // session. EX9999 when the call could not be made.
    QCoro::Task<BaseResult> logOut(QString remarks, std::optional<UserInfoModel> user) const;

    // The sign-out of the user who is here: the session ends at once (UserSession::signOut), then the
    // server is told with an empty remark. Never fails: the user is signed out whatever the server says.
    QCoro::Task<> signOut() const;

private:
    std::shared_ptr<IloginAuthService> m_service;
};
