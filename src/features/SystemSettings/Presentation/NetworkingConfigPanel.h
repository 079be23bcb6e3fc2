#pragma once

#include "core/settings/GeneralSettings.h"
#include "core/deviceinfo/NetworkFacts.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;
class ProgressRing;
class ReorderableList;
class SettingsTile;

// The "Networking" panel: automatic URL switching, the local Wi-Fi endpoint, the ordered external
// endpoints (each change stored at once) and what the host says about the current network, read when the
// panel is created and on "Refresh".
class NetworkingConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit NetworkingConfigPanel(QWidget *parent = nullptr);

    bool isRefreshing() const { return m_refreshing; }

private:
    QWidget *buildGeneral(QWidget *parent);
    QWidget *buildLocal(QWidget *parent);
    QWidget *buildExternal(QWidget *parent);
    QWidget *buildInformation(QWidget *parent);
    void refresh();
    QCoro::Task<> refreshNetworkInformation();
    QCoro::Task<> useCurrentConnection();
    void showInformation();

    Watch<GeneralSettings> m_settings;
    NetworkFacts &m_facts;
    NetworkSnapshot m_info;
    bool m_refreshing = false;

    QCheckBox *m_autoSwitch;
    QWidget *m_localCard;
    SettingsTile *m_wifiTile;
    SettingsTile *m_endpointTile;
    QWidget *m_listDivider;
    ReorderableList *m_endpoints;
    QToolButton *m_refresh;
    ProgressRing *m_spinner;
    QList<QLabel *> m_infoValues;
    QList<QToolButton *> m_copyButtons;
};
