#pragma once

// The helpers every module shares, by the names the screens know. Each member forwards to the owner of
// its concern: the connection settings (GeneralSettings), the device settings and the user slot
// (UserSession), the gateway (StoredProcedureCall), AES with the deployment's key (DeploymentSettings),
// number text (NumberText), and what the user sees (the installed Feedback).

#include "core/feedback/Feedback.h"
#include "core/models/ApiResult.h"
#include "core/models/UserInfoModel.h"
#include "core/models/UserProfileAccessModel.h"
#include "core/settings/DeviceSettingsModel.h"
#include "core/settings/GeneralSettingsModel.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;
class SharedPreferences;

class CCommon {
public:
    CCommon() = delete;

    // --- Connection and device settings ---
    static GeneralSettingsModel getGeneralSettings();
    static GeneralSettingsModel getGeneralSettingsDefaults();
    static int devicetimeOut();
    static QCoro::Task<DeviceSettingsModel> getDeviceSettings(SharedPreferences &prefs);
    static QCoro::Task<DeviceSettingsScanInModel> getDeviceScainInSettings(SharedPreferences &prefs);
    static DeviceSettingsModel deviceSettingsDefaults();
    // What start-up read, held by the run's session.
    static DeviceSettingsModel &deviceSettingsCache();
    static DeviceSettingsScanInModel &deviceScainInSettingsCache();

    // --- Gateway ---
    static QString getBHGAPI(const QString &path);
    // A stored procedure with one JSON text argument, sent with the signed-in user's ID and the device
    // facts. Never throws.
    static QCoro::Task<ApiResult> sendGenericAPIRequest(QString storedProcedure, QString jsonString);

    // --- Signed-in user and menu rights ---
    static QString currentUserFullName();
    // The user stored in the preference "bhgtnUserInfo" goes into the slot only when the slot is empty
    // (it must never replace the signed-in user and their rights); gives the slot's user afterwards.
    static QCoro::Task<std::optional<UserInfoModel>> getUserInfo();
    // Removes the preference "bhgtnUserInfo" (errors ignored); the slot is not touched.
    static QCoro::Task<> removeUserInfo();
    static UserProfileAccessModel getUserProfileMenuAccessByMenuCode(const QString &menuCode,
                                                                     const QString &menuCategCode);
    static QString encrypt(const QString &text);
    static QString decrypt(const QString &base64Text);

    // --- Dialogs, busy overlays ---
    // A modal dialog with the title, the message and the buttons `buttonConfirmText` and "Cancel"; returns
    // at once. The confirm button closes the dialog, then calls `onConfirm` (once).
    static void confirm(QWidget *context, const QString &title, const QString &message,
                        std::function<void()> onConfirm,
                        const QString &buttonConfirmText = QStringLiteral("Confirm"),
                        ConfirmKind kind = ConfirmKind::Plain);
    // The global busy overlay (dark box, optional status text); blocks input.
    static void showBusyOverlay(const QString &status = {});
    static void dismissBusyOverlay();
    // The per-screen loader overlay of the context's window (grey, fades in); blocks input.
    static void showLoadingModal(QWidget *context);
    static void hideLoadingModal(QWidget *context);
    // Hides the per-screen loader overlay once the current frame is done; screens call it when created.
    static void autoHideLoadingModal(QWidget *context);

    // --- Barcode input ---
    // Whether the device has a usable built-in scanner: "SUPPORTED" there; never fails ("Error: " and
    // the message when the check fails, as on a desktop).
    static QCoro::Task<QString> isDataLogicDevice();
    // The built-in scanner's name of a camera symbology name ("ean13" -> "EAN-13"; others unchanged).
    static QString formatDeviceBarcodeType(const QString &camName);

    // --- Formatting ---
    static QString formatNumber(const QVariant &value, const QString &format = QStringLiteral("###0.##"));
    static bool isBHGUnitInteger(const QString &unit);
};
