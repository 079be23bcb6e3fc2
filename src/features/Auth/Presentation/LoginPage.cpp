#include "LoginPage.h"

#include "LoginFormRules.h"
#include "LoginPageDesktop.h"
#include "LoginPageForm.h"
#include "LoginPageMobile.h"
#include "LoginPageTabletLandscape.h"
#include "LoginPageTabletPortrait.h"
#include "LoginPin.h"
#include "core/CCommon.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/settings/GeneralSettingsModel.h"
#include "core/utils/Zone.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/SystemSettings/SystemsSettingsPage.h"
#include "widgets/ResponsiveBuilder.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

LoginPage::LoginPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginPage"));
    const QString ip = CCommon::ipAddress().value_or(QString());
    m_body =
        new ResponsiveBuilder([this, ip] { return wire(new LoginPageMobile(m_employeeId, ip)); },
                              [this, ip] { return wire(new LoginPageTabletPortrait(m_employeeId, ip)); },
                              [this, ip] { return wire(new LoginPageTabletLandscape(m_employeeId, ip)); },
                              [this, ip] { return wire(new LoginPageDesktop(m_employeeId, ip)); }, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_body);

    m_banner = new LoginConnectionBanner(this);
    connect(m_banner, &LoginConnectionBanner::settingsRequested, this, &LoginPage::openSettings);
    placeBanner();
    Zone::spawn(checkConnection());
}

QWidget *LoginPage::wire(QWidget *layout)
{
    auto *form = layout->findChild<LoginPageForm *>();
    connect(form, &LoginPageForm::employeeIdChanged, this,
            [this](const QString &text) { m_employeeId = text; });
    connect(form, &LoginPageForm::accepted, this, &LoginPage::openPin);
    connect(form, &LoginPageForm::settingsRequested, this, &LoginPage::openSettings);
    return layout;
}

QCoro::Task<> LoginPage::checkConnection()
{
    QPointer<LoginPage> self(this);
    const auto settings = CCommon::getGeneralSettings();
    bool reachable = false;
    try {
        co_await LoginAuthFacade().apiConnectionCheck(
            LoginFormRules::serverBase(settings.endpointIpAddress, settings.endpointPath));
        reachable = true;
    } catch (const std::exception &) {
        reachable = false;
    }
    if (!self)
        co_return;
    m_banner->setStatus(reachable ? LoginConnectionBanner::ConnStatus::ok
                                  : LoginConnectionBanner::ConnStatus::error);
    placeBanner();
}

void LoginPage::openPin()
{
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->push(new LoginPin(m_employeeId));
}

void LoginPage::openSettings()
{
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->push(new SystemsSettingsPage);
}

void LoginPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBanner();
}

void LoginPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Ready for typing at once: the whole sign-in can be done from the keyboard.
    QTimer::singleShot(0, this, [this] {
        if (auto *field = findChild<QLineEdit *>(QStringLiteral("employeeIdField")))
            field->setFocus(Qt::OtherFocusReason);
    });
}

void LoginPage::placeBanner()
{
    m_banner->setGeometry(0, 0, width(), m_banner->sizeHint().height());
    m_banner->raise();
}
