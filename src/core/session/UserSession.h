#pragma once

#include "core/deviceinfo/DeviceInformation.h"
#include "core/models/ApiResult.h"
#include "core/models/RequestOrigin.h"
#include "core/models/UserInfoModel.h"
#include "core/models/UserProfileAccessModel.h"
#include "core/settings/DeviceSettingsModel.h"
#include "lib/idle/IdleDetector.h"
#include "lib/idle/IdleService.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Everything one run knows about who works here and on which device: the user slot and the rights lookup,
// the device facts and device settings read at start-up, the idle detector that ends a quiet session, and
// the sign-in and sign-out bookkeeping. One per run, owned by the run's container (a new container is a
// new run).
class UserSession : public ProviderState {
    Q_OBJECT
public:
    using RightsFetch = std::function<QCoro::Task<QList<UserProfileAccessModel>>(QString profileCode)>;

    UserSession();

    // The session of the newest container.
    static UserSession &current();

    // The user slot: empty until a sign-in fills it; emptied by a sign-out.
    const std::optional<UserInfoModel> &user() const { return m_user; }
    void setUser(std::optional<UserInfoModel> user);
    // First and last name, trimmed; "" when nobody is signed in.
    QString currentUserFullName() const;
    // The first letters of the first and last names, upper-cased; an empty name gives nothing.
    QString currentUserInitials() const;
    // The signed-in profile's rights for one menu from the first matching row of the menu-rights box; all
    // false when nobody is signed in, no row matches or the box cannot be read.
    UserProfileAccessModel menuAccess(const QString &menuCode, const QString &menuCategCode) const;
    // The menu code of every row of the menu-rights box whose view right is granted, in the box's key
    // order (the order of the server's rows; a duplicated row gives its code twice). Empty when the box
    // cannot be read.
    QStringList menuCodesWithView() const;

    const DeviceFacts &deviceFacts() const { return m_deviceFacts; }
    void setDeviceFacts(DeviceFacts facts) { m_deviceFacts = std::move(facts); }
    // The envelope values of a gateway request made now: the signed-in user's ID (0 when nobody is).
    RequestOrigin requestOrigin() const;

    // What start-up read of the device settings; the defaults until then.
    DeviceSettingsModel &deviceSettings() { return m_deviceSettings; }
    DeviceSettingsScanInModel &deviceScanInSettings() { return m_deviceScanInSettings; }

    IdleDetector &idleDetector() { return m_idleDetector; }
    IdleService &idleService() { return m_idleService; }

    // Everything after the server accepted a sign-in: the reply's user into the slot, the menu-rights box
    // rebuilt from `fetchRights` (every right granted to an administrator profile), the idle detector armed
    // with the stored time-out; then `signedIn`. Gives `accepted` when all of it worked; otherwise the slot
    // and the box are cleared again and the result is "EX9999" (the cause is logged, never the reply's
    // secrets).
    QCoro::Task<ApiResult> signIn(ApiResult accepted, RightsFetch fetchRights);

    // Ends the session at once (the idle detector paused, the slot emptied) and gives the user who was
    // signed in, whose token the sign-out call then presents.
    std::optional<UserInfoModel> end();

    // The sign-out of a user who is still here (the drawer's "Sign Out", the window's close): ends the
    // session at once (see `end`), removes the stored user ("bhgtnUserInfo"), then tells the server
    // through `tellServer` with the user who was signed in. Its outcome changes nothing here: a user who
    // signs in meanwhile stays signed in.
    using LogoutCall = std::function<QCoro::Task<>(std::optional<UserInfoModel> signedOut)>;
    QCoro::Task<> signOut(LogoutCall tellServer);

Q_SIGNALS:
    // A sign-in completed: the user is in the slot and the menu-rights box holds the user's rights.
    void signedIn();
    // The idle time-out ended the signed-in user's session (already ended: see `end`).
    void expired(const UserInfoModel &signedOut);

private:
    QCoro::Task<> clear();
    void onIdle();

    std::optional<UserInfoModel> m_user;
    DeviceFacts m_deviceFacts;
    DeviceSettingsModel m_deviceSettings;
    DeviceSettingsScanInModel m_deviceScanInSettings;
    IdleDetector m_idleDetector;
    IdleService m_idleService;
};

extern const Provider<UserSession> userSessionProvider;

// The log tag of the sign-in and sign-out steps, and the code and text they answer with when a step fails
// on this side.
extern const QString authLogTag;
extern const QString authFailureCode;
extern const QString authFailureMessage;
