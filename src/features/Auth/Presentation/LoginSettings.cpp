#include "LoginSettings.h"

#include "LoginSettingsDesktop.h"
#include "LoginSettingsForm.h"
#include "LoginSettingsMobile.h"
#include "LoginSettingsTabletLandscape.h"
#include "LoginSettingsTabletPortrait.h"
#include "core/CCommon.h"
#include "core/settings/GeneralSettingsModel.h"
#include "widgets/ResponsiveBuilder.h"

#include <QVBoxLayout>

LoginSettings::LoginSettings(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginSettings"));
    const auto stored = CCommon::getGeneralSettings();
    m_address = stored.endpointIpAddress;
    m_path = stored.endpointPath;
    m_body =
        new ResponsiveBuilder([this] { return wire(new LoginSettingsMobile(m_address, m_path)); },
                              [this] { return wire(new LoginSettingsTabletPortrait(m_address, m_path)); },
                              [this] { return wire(new LoginSettingsTabletLandscape(m_address, m_path)); },
                              [this] { return wire(new LoginSettingsDesktop(m_address, m_path)); }, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);
}

QWidget *LoginSettings::wire(QWidget *layout)
{
    connect(layout->findChild<LoginSettingsForm *>(), &LoginSettingsForm::addressChanged, this,
            [this](const QString &text) { m_address = text; });
    return layout;
}
