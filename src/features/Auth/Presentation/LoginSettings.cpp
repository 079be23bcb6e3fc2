/*
 * Shows the server setup as a page around one LoginSettingsForm, filled from the stored general
 * settings and framed by a ResponsiveBuilder for the current width class. When the form reports
 * connected, the navigator replaces this page with the sign-in route.
 */
#include "LoginSettings.h"

#include "LoginSettingsForm.h"
#include "core/CCommon.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Routes.h"
#include "widgets/ResponsiveBuilder.h"

#include <QVBoxLayout>

LoginSettings::LoginSettings(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginSettings"));
    // Read once, when the page is built; later changes to the stored settings do not reach the
    // fields.
    const auto stored = CCommon::getGeneralSettings();
    m_form = new LoginSettingsForm(stored.endpointIpAddress, stored.endpointPath);
    auto *body = new ResponsiveBuilder(m_form,
                                       CardFrame::builder({LoginSettingsFrames::LoginSettingsMobile,
                                                           LoginSettingsFrames::LoginSettingsTabletPortrait,
                                                           LoginSettingsFrames::LoginSettingsTabletLandscape,
                                                           LoginSettingsFrames::LoginSettingsDesktop}),
                                       this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    // With this page as the context object, the connection ends when the page is destroyed.
    connect(m_form, &LoginSettingsForm::connected, this, [] {
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->replaceNamed(Routes::login);
    });
}

#include "moc_LoginSettings.cpp"
