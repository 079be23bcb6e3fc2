/*
 * Builds a page that is only a shell around one SettingsFrame, which gets a title, five list
 * entries and a callback that creates the panel for an entry's index. The frame fills the page
 * without margins and also watches the page for Escape.
 */
#include "SystemsConfigurationPage.h"

#include "AppearanceConfigPanel.h"
#include "NetworkingConfigPanel.h"
#include "PlaceholderConfigPanels.h"
#include "SettingsFrame.h"

#include <QVBoxLayout>

SystemsConfigurationPage::SystemsConfigurationPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("systemsConfigurationPage"));
    setAutoFillBackground(true);
    // The entries have to stay in the order of the Panel enum, because the callback receives a
    // bare index: the second entry, "Networking", is index 1 and so gives NetworkingConfigPanel.
    m_frame = new SettingsFrame(
        QStringLiteral("Configuration"),
        {{QStringLiteral("Advanced"), QStringLiteral("build"), QStringLiteral("panelAdvanced")},
         {QStringLiteral("Networking"), QStringLiteral("wifi"), QStringLiteral("panelNetworking")},
         {QStringLiteral("Notifications"), QStringLiteral("notifications"),
          QStringLiteral("panelNotifications")},
         {QStringLiteral("Appearance"), QStringLiteral("palette"), QStringLiteral("panelAppearance")},
         {QStringLiteral("Google Services"), QStringLiteral("cloud"), QStringLiteral("panelGoogleServices")}},
        [](int panel) -> QWidget * {
            switch (panel) {
            case Networking:
                return new NetworkingConfigPanel;
            case Notifications:
                return new NotificationsConfigPanel;
            case Appearance:
                return new AppearanceConfigPanel;
            case GoogleServices:
                return new GoogleServicesConfigPanel;
            // Advanced has no case of its own, so index 0 and an index without a case both end
            // here.
            default:
                return new AdvancedConfigPanel;
            }
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->watchEscapeOn(this);
}

#include "moc_SystemsConfigurationPage.cpp"
