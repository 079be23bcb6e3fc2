#pragma once

#include "IloginAuthService.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

struct ApiResult;
struct BaseResult;
class UserProfileAccessModel;

// What the sign-in screens need around the authentication calls: validation of the employee ID, the
// encrypted PIN secret, failures with fixed codes, the work after an accepted sign-in (user slot,
// menu-rights box, idle detector), the connection check's pass/fail and the forced sign-out on idle.
//
// A cheap value: screens make one over a fresh service for each use. The coroutines keep the service
// alive themselves, so the facade may go away while a call is in flight.
class LoginAuthFacade {
public:
    // The text a failed connection check raises (as ConnectionCheckFailed::what()).
    static const QString connectionCheckFailedText;

    class ConnectionCheckFailed : public std::runtime_error {
    public:
        ConnectionCheckFailed();
    };

    // Over a new LoginAuthService.
    LoginAuthFacade();
    explicit LoginAuthFacade(std::shared_ptr<IloginAuthService> service);

    // Signs in: Status 1 means the user is in the slot, the menu-rights box is rebuilt and the idle
    // detector is armed. Every failure is a result (VAL-001 without a call, EX9999, the server's own
    // refusal, a transport code, or EX9999 when the work after an accepted reply fails; the slot and the
    // menu-rights box are then cleared again).
    QCoro::Task<ApiResult> authenticatelogin(QString employeeId, QString pin) const;

    // The profile's rights rows in server order (decrypted when the reply says so); empty when the reply's
    // Status is not 1. Raises when the rows cannot be read.
    QCoro::Task<QList<UserProfileAccessModel>> getUserProfileMenuAccess(QString profileCode) const;

    // The reply's BaseResult when the server answered with a Status other than 0; otherwise raises
    // ConnectionCheckFailed.
    QCoro::Task<BaseResult> apiConnectionCheck(QString serverBase) const;

    // Tells the server; the caller ends the local session (pause the detector, empty the slot).
    // EX9999 when the call raises.
    QCoro::Task<BaseResult> logOut(QString remarks) const;

    // The idle detector's time-out callback: back to "/login", the bar "Session expired due to
    // inactivity.", then (after the next frame) the sign-out "Forced Logout - Session Expired" and, once
    // that has ended, pause and empty slot. Returns at once.
    void handleAutoLogout() const;

private:
    std::shared_ptr<IloginAuthService> m_service;
};
