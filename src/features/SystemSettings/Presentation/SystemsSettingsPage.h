#pragma once

#include "core/settings/GeneralSettings.h"
#include "features/SystemSettings/Model/SystemSettingsEdits.h"
#include "lib/state/ProviderContainer.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class SettingsFrame;
class SettingsTile;

// Server address, API path and idle time-out for a user who is not signed in, opened above the sign-in
// page. Address and path edits stay pending until "Test & Save" finds the server; the time-out is stored
// as soon as it is edited. Below 700 wide the section list and a section take turns.
class SystemsSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SystemsSettingsPage(QWidget *parent = nullptr);

private:
    enum Section { Connectivity = 0, Security = 1 };

    QWidget *buildConnectivity();
    QWidget *buildSecurity();
    void refresh();
    void editAddress();
    void editPath();
    void editAutoLogout();
    QCoro::Task<> testAndSave();
    const GeneralSettingsModel &stored() const;

    Watch<GeneralSettings> m_settings;
    SystemSettingsEdits m_edits;

    SettingsFrame *m_frame;
    // The widgets of the panel on show; the others are gone.
    QPointer<SettingsTile> m_addressTile;
    QPointer<SettingsTile> m_pathTile;
    QPointer<SettingsTile> m_autoLogoutTile;
    QPointer<QLabel> m_testUrl;
    QPointer<QLabel> m_unsaved;
    QPointer<QPushButton> m_testSave;
};
