/*
 * Carries a user's session from the accepted login reply to its end. signIn() fills the user slot,
 * rebuilds the menu-rights box, arms the idle detector and then announces the user; a failure on
 * the way runs clear() and gives the fixed failure result. Rights lookups read the box each time
 * and keep no copy. Signing out and idle expiry both go through end(), which pauses the detector
 * and empties the slot but leaves the box as it is.
 */
#include "UserSession.h"

#include "MenuAccessRecords.h"
#include "core/CCommon.h"
#include "core/logging/AppLogger.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxStore.h"

namespace {

// A step after the server accepted the sign-in failed; the text is for the log and holds no secret.
class SignInIncomplete : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first row of the login reply: the user. Its parse errors are not passed on, since the row holds the
// session token.
UserInfoModel readUser(const ApiResult &reply)
{
    try {
        const Json rows = JsonUtil::parse(reply.apiResponse);
        // The order matters: front() may be called only on an array known to have a row.
        if (!rows.is_array() || rows.empty() || !rows.front().is_object())
            throw SignInIncomplete("the login reply holds no user row");
        return UserInfoModel::fromJson(rows.front());
    } catch (const SignInIncomplete &) {
        // Rethrown as it is, since the handler below would otherwise replace its more exact text.
        throw;
    } catch (const std::exception &) {
        throw SignInIncomplete("the login reply's user row is not readable");
    }
}

// Deletes the menu-rights box and opens it again, empty.
QCoro::Task<Box *> recreateMenuAccessBox()
{
    BoxStore &store = BoxStore::current();
    co_await store.deleteBoxFromDisk(AppBoxes::userAccessCache);
    co_return co_await store.openBox(AppBoxes::userAccessCache);
}

// Takes the rows by value, so they live in the coroutine's frame while it is suspended. The old
// box is deleted before the rows are looked at, so an empty list leaves no earlier rights behind.
QCoro::Task<> rebuildMenuAccessBox(QList<UserProfileAccessModel> rows, bool administrator)
{
    Box *box = co_await recreateMenuAccessBox();
    if (rows.isEmpty())
        co_return;
    QVariantList records;
    for (const UserProfileAccessModel &row : rows) {
        StoredUserMenuAccess record = MenuAccessRecords::toStored(row);
        // Overrides whatever the server sent, but only in rows it did send: a menu without a row
        // gets none here.
        if (administrator) {
            for (QVariant *right : {&record.hasView, &record.hasCreate, &record.hasEdit, &record.hasDelete,
                                    &record.hasApprove, &record.hasCancel, &record.hasReturn})
                *right = true;
        }
        records.append(QVariant::fromValue(record));
    }
    co_await box->addAll(records);
}

} // namespace

const QString authLogTag = QStringLiteral("Auth");
const QString authFailureCode = QStringLiteral("EX9999");
const QString authFailureMessage =
    QStringLiteral("An error has occured while processing the request. Please try again later.");

const Provider<UserSession> userSessionProvider{
    "userSession", [](ProviderContainer &) { return std::make_unique<UserSession>(); },
    ProviderLifetime::KeepAlive};

UserSession::UserSession() : m_deviceSettings(DeviceSettingsModel::defaults())
{
    connect(&m_idleDetector, &IdleDetector::expired, this, &UserSession::onIdle);
}

UserSession &UserSession::current()
{
    return ProviderContainer::current().read(userSessionProvider);
}

void UserSession::setUser(std::optional<UserInfoModel> user)
{
    m_user = std::move(user);
}

QString UserSession::currentUserFullName() const
{
    if (!m_user)
        return {};
    // Trimming removes the joining space when one name is empty: "Ana" and "" give "Ana".
    return (m_user->FirstName + QLatin1Char(' ') + m_user->LastName).trimmed();
}

QString UserSession::currentUserInitials() const
{
    if (!m_user)
        return {};
    return (m_user->FirstName.left(1) + m_user->LastName.left(1)).toUpper();
}

UserProfileAccessModel UserSession::menuAccess(const QString &menuCode, const QString &menuCategCode) const
{
    UserProfileAccessModel rights;
    rights.menuCode = menuCode;
    rights.menuCategCode = menuCategCode;
    if (!m_user)
        return rights;
    rights.profileCode = m_user->ProfileCode;
    try {
        const Box &box = BoxStore::current().box(AppBoxes::userAccessCache);
        for (const QVariant &value : box.values()) {
            const auto row = MenuAccessRecords::fromStored(value.value<StoredUserMenuAccess>());
            if (row.profileCode != rights.profileCode || row.menuCode != menuCode ||
                row.menuCategCode != menuCategCode)
                continue;
            // Stored rights may be booleans or numbers; isGranted() settles each one here, so
            // callers needn't know the stored form.
            for (auto [right, stored] : {std::pair{&rights.hasView, &row.hasView},
                                         {&rights.hasCreate, &row.hasCreate},
                                         {&rights.hasEdit, &row.hasEdit},
                                         {&rights.hasDelete, &row.hasDelete},
                                         {&rights.hasApprove, &row.hasApprove},
                                         {&rights.hasCancel, &row.hasCancel},
                                         {&rights.hasReturn, &row.hasReturn}})
                *right = UserProfileAccessModel::isGranted(*stored);
            break;
        }
    } catch (const std::exception &) {
        // The lookup never fails: rights not yet read stay false.
    }
    return rights;
}

// Unlike menuAccess(), this looks at neither the user slot nor a row's profile code: it reports
// whatever rows the box holds.
QStringList UserSession::menuCodesWithView() const
{
    QStringList codes;
    try {
        const Box &box = BoxStore::current().box(AppBoxes::userAccessCache);
        for (const QVariant &value : box.values()) {
            const auto row = MenuAccessRecords::fromStored(value.value<StoredUserMenuAccess>());
            if (UserProfileAccessModel::isGranted(row.hasView))
                codes << row.menuCode;
        }
    } catch (const std::exception &) {
        // Rights that cannot be read grant nothing.
    }
    return codes;
}

RequestOrigin UserSession::requestOrigin() const
{
    return {m_user ? m_user->ID : 0, m_deviceFacts.ipAddress.value_or(QString()), m_deviceFacts.deviceInfo};
}

QCoro::Task<ApiResult> UserSession::signIn(ApiResult accepted, RightsFetch fetchRights)
{
    // The session may be destroyed while the task is suspended, so members are touched after the
    // awaits only once this pointer has been tested.
    QPointer<UserSession> self(this);
    // Carries the cause out of the handler, because C++ allows no co_await inside a catch block
    // and the clean-up needs one.
    QString failure;
    try {
        const UserInfoModel user = readUser(accepted);
        // Set before the rights are fetched, so a requestOrigin() made during the fetch already
        // gives this user's ID.
        setUser(user);
        const QList<UserProfileAccessModel> rows = co_await fetchRights(user.ProfileCode);
        // The test is for a substring: a profile code with "M_ADMIN" anywhere in it gets every
        // right.
        co_await rebuildMenuAccessBox(rows, user.ProfileCode.contains(QStringLiteral("M_ADMIN")));
        if (!self)
            co_return ApiResult::failure(authFailureCode, authFailureMessage);
        // The time-out is set before the detector resumes, and signedIn() comes last, so its
        // listeners find the user, the rights and the running detector in place.
        m_idleDetector.initialise(std::chrono::seconds(CCommon::devicetimeOut()));
        m_idleDetector.resume();
        m_idleService.registerInteraction();
        Q_EMIT signedIn();
        co_return accepted;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    AppLogger::error(authLogTag, QStringLiteral("Sign-in failed after the server accepted it"), failure);
    if (self)
        co_await self->clear();
    co_return ApiResult::failure(authFailureCode, authFailureMessage);
}

QCoro::Task<> UserSession::clear()
{
    setUser(std::nullopt);
    // A failing box is only logged, so signIn() can still return its failure result after the
    // clean-up.
    try {
        co_await recreateMenuAccessBox();
    } catch (const std::exception &e) {
        AppLogger::error(authLogTag, QStringLiteral("The menu rights could not be cleared"),
                         QString::fromUtf8(e.what()));
    }
}

std::optional<UserInfoModel> UserSession::end()
{
    m_idleDetector.pause();
    // The exchange leaves the slot truly empty, where a plain move would leave an optional that
    // still holds a moved-from user. A second call therefore gives nothing.
    return std::exchange(m_user, std::nullopt);
}

QCoro::Task<> UserSession::signOut(LogoutCall tellServer)
{
    // Taken before the first await, and the slot is not touched afterwards, so a user who signs in
    // while the server is being told is not removed.
    std::optional<UserInfoModel> signedOut = end();
    co_await CCommon::removeUserInfo();
    co_await tellServer(std::move(signedOut));
}

void UserSession::onIdle()
{
    // An expiry with nobody signed in pauses the detector but emits nothing. Otherwise the slot is
    // already empty when listeners run, so they must use the user passed to them.
    if (std::optional<UserInfoModel> signedOut = end())
        Q_EMIT expired(*signedOut);
}

#include "moc_UserSession.cpp"
