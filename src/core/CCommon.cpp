/*
 * Static entry points that look up the owner of the state anew on each call: the current session,
 * the current container's providers or the installed Feedback. No state is kept here, so a call
 * that needs the session or the container must be made while one is current. Calls that show
 * something do nothing without a Feedback. The stored copy of the user is the exception to plain
 * forwarding: getUserInfo() and removeUserInfo() handle that preference themselves.
 */
#include "CCommon.h"

#include "core/barcode/BarcodeReadings.h"
#include "core/barcode/BuiltInScanner.h"
#include "core/connectivity/StoredProcedureCall.h"
#include "core/feedback/Feedback.h"
#include "core/session/UserSession.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/GeneralSettings.h"
#include "core/settings/SharedPreferences.h"
#include "core/utils/NumberText.h"

namespace {

// Reading and removing must use the same key; under a changed key, copies already stored would no
// longer be found.
const QString UserInfoKey = QStringLiteral("bhgtnUserInfo");

// Runs fn at once and at most once, before returning, which is why the callers' lambdas may
// capture their arguments by reference.
template <typename Fn> void withFeedback(Fn &&fn)
{
    if (Feedback *feedback = installedFeedback())
        fn(*feedback);
}

} // namespace

GeneralSettingsModel CCommon::getGeneralSettings()
{
    return GeneralSettings::storedConnection();
}

GeneralSettingsModel CCommon::getGeneralSettingsDefaults()
{
    return GeneralSettings::connectionDefaults();
}

int CCommon::devicetimeOut()
{
    return GeneralSettings::storedIdleTimeout();
}

// Not a coroutine itself: the session's cache object is looked up during the call and passed on to
// read() with prefs.
QCoro::Task<DeviceSettingsModel> CCommon::getDeviceSettings(SharedPreferences &prefs)
{
    return DeviceSettingsModel::read(prefs, deviceSettingsCache());
}

QCoro::Task<DeviceSettingsScanInModel> CCommon::getDeviceScainInSettings(SharedPreferences &prefs)
{
    return DeviceSettingsScanInModel::read(prefs, deviceScainInSettingsCache());
}

DeviceSettingsModel CCommon::deviceSettingsDefaults()
{
    return DeviceSettingsModel::defaults();
}

// A reference into the current session, not a copy: a change made through it is seen by later
// readers of that session. Don't hold it beyond the session's life.
DeviceSettingsModel &CCommon::deviceSettingsCache()
{
    return UserSession::current().deviceSettings();
}

DeviceSettingsScanInModel &CCommon::deviceScainInSettingsCache()
{
    return UserSession::current().deviceScanInSettings();
}

QString CCommon::getBHGAPI(const QString &path)
{
    return GeneralSettings::apiUrl(path);
}

// The request origin is asked of the session during this call, not when the caller awaits the
// task.
QCoro::Task<ApiResult> CCommon::sendGenericAPIRequest(QString storedProcedure, QString jsonString)
{
    return StoredProcedureCall::run(std::move(storedProcedure), std::move(jsonString),
                                    UserSession::current().requestOrigin());
}

QString CCommon::currentUserFullName()
{
    return UserSession::current().currentUserFullName();
}

QCoro::Task<std::optional<UserInfoModel>> CCommon::getUserInfo()
{
    // Looked up outside the try, so an error here reaches the caller instead of being swallowed
    // like a bad preference.
    UserSession &session = UserSession::current();
    try {
        const auto text = ProviderContainer::current().read(sharedPrefsProvider).getString(UserInfoKey);
        // The slot is checked before parsing, so stored text is not even parsed while a user is
        // present: with A in the slot and B stored, the result is A. Parsing finishes before
        // setUser() is called, so a parse error cannot leave a half-filled slot.
        if (text && !text->isEmpty() && !session.user())
            session.setUser(UserInfoModel::fromJson(JsonUtil::parse(*text)));
    } catch (const std::exception &) {
        // An unreadable stored user leaves the slot as it was.
    }
    // Empty when the slot was empty and the preference was missing, empty or unreadable.
    co_return std::optional<UserInfoModel>(session.user());
}

// A user already in the session stays there, and getUserInfo() goes on returning them; what ends
// is the refilling of an empty slot from the preference.
QCoro::Task<> CCommon::removeUserInfo()
{
    try {
        co_await ProviderContainer::current().read(sharedPrefsProvider).remove(UserInfoKey);
    } catch (const std::exception &) {
        // Nothing to undo: the preference is only a convenience copy.
    }
}

UserProfileAccessModel CCommon::getUserProfileMenuAccessByMenuCode(const QString &menuCode,
                                                                   const QString &menuCategCode)
{
    return UserSession::current().menuAccess(menuCode, menuCategCode);
}

QString CCommon::encrypt(const QString &text)
{
    return DeploymentSettings::encrypt(text);
}

QString CCommon::decrypt(const QString &base64Text)
{
    return DeploymentSettings::decrypt(base64Text);
}

// Without an installed Feedback no dialog appears and onConfirm is never called, so nothing may
// rely on an answer coming. Moving onConfirm inside the lambda is sound because withFeedback()
// runs it at most once.
void CCommon::confirm(QWidget *context, const QString &title, const QString &message,
                      std::function<void()> onConfirm, const QString &buttonConfirmText, ConfirmKind kind)
{
    withFeedback([&](Feedback &f) {
        f.confirm(context, title, message, std::move(onConfirm), buttonConfirmText, kind);
    });
}

void CCommon::showBusyOverlay(const QString &status)
{
    withFeedback([&](Feedback &f) { f.showBusyOverlay(status); });
}

void CCommon::dismissBusyOverlay()
{
    withFeedback([](Feedback &f) { f.dismissBusyOverlay(); });
}

// The context picks the window whose loader is shown, so hide it with a widget of the same window.
void CCommon::showLoadingModal(QWidget *context)
{
    withFeedback([&](Feedback &f) { f.showLoadingModal(context); });
}

void CCommon::hideLoadingModal(QWidget *context)
{
    withFeedback([&](Feedback &f) { f.hideLoadingModal(context); });
}

void CCommon::autoHideLoadingModal(QWidget *context)
{
    withFeedback([&](Feedback &f) { f.autoHideLoadingModal(context); });
}

QString CCommon::formatNumber(const QVariant &value, const QString &format)
{
    return NumberText::formatValue(value, format);
}

bool CCommon::isBHGUnitInteger(const QString &unit)
{
    return NumberText::isIntegerUnit(unit);
}

// The scanner is taken from the container current at the call; the check itself runs in the
// returned task.
QCoro::Task<QString> CCommon::isDataLogicDevice()
{
    return BuiltInScannerSupport::isDataLogicDevice(
        ProviderContainer::current().read(builtInScannerProvider));
}

QString CCommon::formatDeviceBarcodeType(const QString &camName)
{
    return BarcodeReadings::formatDeviceBarcodeType(camName);
}
