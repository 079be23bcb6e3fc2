#include "LoginAuthFacade.h"

#include "LoginAuthService.h"
#include "core/CCommon.h"
#include "core/logging/AppLogger.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/utils/Zone.h"
#include "data/AppBoxes.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "features/Auth/Model/UserProfileAccessModel.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/idle/IdleDetector.h"
#include "lib/ui/MessageBarHost.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

const QString LogTag = QStringLiteral("Auth");
const QString ExceptionCode = QStringLiteral("EX9999");
const QString ExceptionMessage =
    QStringLiteral("An error has occured while processing the request. Please try again later.");
const QString ForcedLogoutRemark = QStringLiteral("Forced Logout - Session Expired");
const QString SessionExpiredText = QStringLiteral("Session expired due to inactivity.");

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
        if (!rows.is_array() || rows.empty() || !rows.front().is_object())
            throw SignInIncomplete("the login reply holds no user row");
        return UserInfoModel::fromJson(rows.front());
    } catch (const SignInIncomplete &) {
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

QCoro::Task<> rebuildMenuAccessBox(QList<UserProfileAccessModel> rows, bool administrator)
{
    Box *box = co_await recreateMenuAccessBox();
    if (rows.isEmpty())
        co_return;
    QVariantList records;
    for (const UserProfileAccessModel &row : rows) {
        StoredUserMenuAccess record = StoredUserMenuAccess::fromModel(row);
        if (administrator) {
            for (QVariant *right : {&record.hasView, &record.hasCreate, &record.hasEdit, &record.hasDelete,
                                    &record.hasApprove, &record.hasCancel, &record.hasReturn})
                *right = true;
        }
        records.append(QVariant::fromValue(record));
    }
    co_await box->addAll(records);
}

// Undoes a half-finished sign-in: nobody in the slot, no rights in the box.
QCoro::Task<> clearSession()
{
    CCommon::setUserSlot(std::nullopt);
    try {
        co_await recreateMenuAccessBox();
    } catch (const std::exception &e) {
        AppLogger::error(LogTag, QStringLiteral("The menu rights could not be cleared"),
                         QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> forcedSignOut(LoginAuthFacade facade)
{
    co_await facade.logOut(ForcedLogoutRemark);
    IdleDetector::instance().pause();
    CCommon::setUserSlot(std::nullopt);
}

} // namespace

const QString LoginAuthFacade::connectionCheckFailedText =
    QStringLiteral("Unable to connect to enpoint address. Make sure endpoint address and path is correct. | "
                   "Ref # TOERR-999");

LoginAuthFacade::ConnectionCheckFailed::ConnectionCheckFailed()
    : std::runtime_error(connectionCheckFailedText.toStdString())
{
}

LoginAuthFacade::LoginAuthFacade() : LoginAuthFacade(std::make_shared<LoginAuthService>()) {}

LoginAuthFacade::LoginAuthFacade(std::shared_ptr<IloginAuthService> service) : m_service(std::move(service))
{
}

QCoro::Task<ApiResult> LoginAuthFacade::authenticatelogin(QString employeeId, QString pin) const
{
    const LoginAuthFacade self = *this; // the caller's facade may go while the calls run

    bool isNumber = false;
    const qint64 number = employeeId.toLongLong(&isNumber);
    if (!isNumber)
        co_return ApiResult::failure(QStringLiteral("VAL-001"),
                                     QStringLiteral("Invalid Mobile ID — must be a number."));

    ApiResult reply;
    try {
        const QString n = QString::number(number);
        const QString secret = CCommon::encrypt(n + QLatin1Char(':') + pin + QLatin1Char(':') + n);
        reply = co_await self.m_service->authenticatelogin(employeeId, secret);
    } catch (const std::exception &e) {
        AppLogger::error(LogTag, QStringLiteral("Sign-in could not be sent"), QString::fromUtf8(e.what()));
        co_return ApiResult::failure(ExceptionCode, ExceptionMessage);
    }
    if (reply.BHGResposneBase.Status != 1)
        co_return reply;

    bool completed = false;
    QString failure;
    try {
        const UserInfoModel user = readUser(reply);
        CCommon::setUserSlot(user);
        const QList<UserProfileAccessModel> rows = co_await self.getUserProfileMenuAccess(user.ProfileCode);
        co_await rebuildMenuAccessBox(rows, user.ProfileCode.contains(QStringLiteral("M_ADMIN")));
        IdleDetector &detector = IdleDetector::instance();
        detector.initialise(std::chrono::seconds(CCommon::devicetimeOut()),
                            [self] { self.handleAutoLogout(); });
        detector.resume();
        completed = true;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (completed)
        co_return reply;

    AppLogger::error(LogTag, QStringLiteral("Sign-in failed after the server accepted it"), failure);
    co_await clearSession();
    co_return ApiResult::failure(ExceptionCode, ExceptionMessage);
}

QCoro::Task<QList<UserProfileAccessModel>>
LoginAuthFacade::getUserProfileMenuAccess(QString profileCode) const
{
    const auto service = m_service;
    ApiResult reply = co_await service->getUserProfileMenuAccess(std::move(profileCode));
    QList<UserProfileAccessModel> rows;
    if (reply.BHGResposneBase.Status != 1)
        co_return rows;
    if (reply.IsAPIResponseEncrypted)
        reply.apiResponse = CCommon::decrypt(reply.apiResponse);
    try {
        const Json decoded = JsonUtil::parse(reply.apiResponse);
        for (const Json &row : JsonUtil::requireArray(decoded))
            rows.append(UserProfileAccessModel::fromJson(row));
    } catch (const std::exception &e) {
        throw SignInIncomplete(std::string("the menu rights are not readable: ") + e.what());
    }
    co_return rows;
}

QCoro::Task<BaseResult> LoginAuthFacade::apiConnectionCheck(QString serverBase) const
{
    const auto service = m_service;
    std::optional<BaseResult> reachable;
    try {
        const ApiResult reply = co_await service->apiConnectionCheck(std::move(serverBase));
        if (reply.BHGResposneBase.Status != 0)
            reachable = reply.BHGResposneBase;
    } catch (const std::exception &) {
    }
    if (!reachable)
        throw ConnectionCheckFailed();
    co_return *reachable;
}

QCoro::Task<BaseResult> LoginAuthFacade::logOut(QString remarks) const
{
    const auto service = m_service;
    try {
        const ApiResult reply = co_await service->logOut(std::move(remarks));
        co_return reply.BHGResposneBase;
    } catch (const std::exception &) {
        co_return BaseResult{0, ExceptionCode, ExceptionMessage};
    }
}

void LoginAuthFacade::handleAutoLogout() const
{
    if (Navigator *navigator = AppNavigator::navigatorKey())
        navigator->resetToNamed(QStringLiteral("/login"));
    // The bar on the next turn of the loop, the sign-out on the one after (the sign-in page has been
    // painted by then). The request is built while the slot still holds the user.
    QTimer::singleShot(0, qApp, [] {
        Zone::guard([] {
            if (MessageBarHost *bars = AppNavigator::snackbarKey()) {
                bars->dismiss(true);
                bars->show({SessionExpiredText, QColor(0xFF323232), MessageBarSpec::Icon::None, 0, 16, 4000});
            }
        });
    });
    QTimer::singleShot(0, qApp, [self = *this] { Zone::spawn(forcedSignOut(self)); });
}
