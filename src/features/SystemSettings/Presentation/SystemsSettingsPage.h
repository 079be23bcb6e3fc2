#pragma once

#include "core/settings/GeneralSettings.h"
#include "features/SystemSettings/Model/SystemSettingsEdits.h"
#include "lib/state/ProviderContainer.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// Server address, API path and idle time-out for a user who is not signed in, opened above the sign-in
// page. Address and path edits stay pending until "Test & Save" finds the server; the time-out is stored
// as soon as it is edited. Below 700 wide the section list and a section take turns.
class SystemsSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SystemsSettingsPage(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum Section { Connectivity = 0, Security = 1 };

    QWidget *buildSectionList();
    QWidget *buildConnectivity();
    QWidget *buildSecurity();
    void selectSection(int section);
    void back();
    void refresh();
    void editAddress();
    void editPath();
    void editAutoLogout();
    QCoro::Task<> testAndSave();
    const GeneralSettingsModel &stored() const;

    Watch<GeneralSettings> m_settings;
    SystemSettingsEdits m_edits;
    int m_section = Connectivity;
    bool m_narrow = false;
    bool m_showingContent = false;

    QToolButton *m_back;
    QLabel *m_sectionTitle;
    QWidget *m_list;
    QWidget *m_divider;
    QStackedWidget *m_content;
    QList<QPushButton *> m_sectionEntries;
    QPushButton *m_addressTile;
    QPushButton *m_pathTile;
    QPushButton *m_autoLogoutTile;
    QLabel *m_testUrl;
    QLabel *m_unsaved;
    QPushButton *m_testSave;
};
