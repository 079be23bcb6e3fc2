#pragma once

// The static helper class shared by every module. One declaration spans both libraries: members that show
// a dialog, a bar or an overlay are defined in tarnel_gui, the rest in tarnel_base. Keep each concern in
// its section and define it in a source file named after the concern (CCommon_<Concern>.cpp).

#include "core/models/ApiResult.h"
#include "features/Auth/Model/UserInfoModel.h"
#include "features/Auth/Model/UserProfileAccessModel.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;
class GeneralSettingsModel;
class SharedPreferences;
struct DeviceSettingsModel;
struct DeviceSettingsScanInModel;

class CCommon {
public:
    CCommon() = delete;

    // --- Connection and device settings ---

    // The server address, API path, dark mode flag and time-out, read from the box "PrefGeneralSettings" at
    // each call (missing keys take the defaults); the switching rules are those of a new model. Throws when
    // the box is not open or a value has another type.
    static GeneralSettingsModel getGeneralSettings();
    static GeneralSettingsModel getGeneralSettingsDefaults();
    // The stored idle time-out in seconds; 300 when it is below 1 or cannot be read.
    static int devicetimeOut();
    // The device settings through the preferences' asynchronous read: absent gives the cache's value, "" or
    // "[]" the empty model; any other text must be a JSON object of the model's shape, else this throws.
    static QCoro::Task<DeviceSettingsModel> getDeviceSettings(SharedPreferences &prefs);
    static QCoro::Task<DeviceSettingsScanInModel> getDeviceScainInSettings(SharedPreferences &prefs);
    static DeviceSettingsModel deviceSettingsDefaults();
    static DeviceSettingsScanInModel deviceScanInSettingsDefaults();
    // What start-up read, held for the run; they start as the defaults.
    static DeviceSettingsModel &deviceSettingsCache();
    static DeviceSettingsScanInModel &deviceScainInSettingsCache();

    // --- Gateway ---
    // "https://" + stored server address + stored API path + `path`, read at every call, joined as is.
    static QString getBHGAPI(const QString &path);
    // Runs a stored procedure with one JSON text argument through "/DAService/PostData" (90 s).
    static QCoro::Task<ApiResult> sendGenericAPIRequest(QString storedProcedure, QString jsonString);
    // The device facts every request carries, read once at start-up (`loadDeviceFacts`) for the run.
    static QCoro::Task<> loadDeviceFacts();
    static const QString &deviceInfo();
    static const std::optional<QString> &ipAddress();
    static void setDeviceFacts(QString deviceInfo, std::optional<QString> ipAddress);

    // --- Signed-in user and menu rights ---
    // The process-wide user slot: empty until a sign-in fills it; emptied by a sign-out.
    static const std::optional<UserInfoModel> &userSlot();
    static void setUserSlot(std::optional<UserInfoModel> user);
    static QString currentUserFullName();
    // The user stored in the preference "bhgtnUserInfo" goes into the slot only when the slot is empty
    // (it must never replace the signed-in user and their rights); gives the slot's user afterwards.
    static QCoro::Task<std::optional<UserInfoModel>> getUserInfo();
    // Removes the preference "bhgtnUserInfo" (errors ignored); the slot is not touched.
    static QCoro::Task<> removeUserInfo();
    // The signed-in profile's rights for one menu, from the first matching row of the menu-rights box;
    // all false when nobody is signed in, no row matches or the box cannot be read.
    static UserProfileAccessModel getUserProfileMenuAccessByMenuCode(const QString &menuCode,
                                                                     const QString &menuCategCode);
    // AES-256-CBC with the deployment's key and IV seed (DeploymentSettings). `encrypt` throws
    // DeploymentSettings::Error, after logging it, when they are missing or malformed; `decrypt` gives ""
    // on any failure.
    static QString encrypt(const QString &text);
    static QString decrypt(const QString &base64Text);

    // --- Dialogs, busy overlay, formatting ---

    // A modal dialog with the title, the message and the buttons `buttonConfirmText` then "Cancel"; returns
    // at once. The confirm button closes the dialog, then calls `onConfirm` (once); "Cancel" and any other
    // dismissal call nothing. Closing the dialog never quits the application.
    static void confirm(QWidget *context, const QString &title, const QString &message,
                        std::function<void()> onConfirm,
                        const QString &buttonConfirmText = QStringLiteral("Confirm"));
    // The global busy overlay (dark box, optional status text such as "loading"); blocks input.
    static void showBusyOverlay(const QString &status = {});
    static void dismissBusyOverlay();
    // The per-screen loader overlay of the context's window (grey, fades in over 3 s); blocks input.
    static void showLoadingModal(QWidget *context);
    static void hideLoadingModal(QWidget *context);
    // Hides the per-screen loader overlay once the current frame is done; screens call it when created.
    static void autoHideLoadingModal(QWidget *context);

    // `value`'s text read as a real number (0 when it is none) formatted by the en_US number pattern,
    // followed by one blank, which callers that need the bare number trim.
    static QString formatNumber(const QVariant &value, const QString &format = QStringLiteral("###0.##"));
    // Whether quantities of the unit are whole numbers (PIECES, CASE, METER..., in any letter case).
    static bool isBHGUnitInteger(const QString &unit);
};
