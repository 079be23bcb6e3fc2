/*
 * Connects the employee-ID form with navigation and with a single server check. The constructor
 * creates the form, gives it to a ResponsiveBuilder along with frameFor, which picks the frame for
 * a screen size, and then starts checkConnection. The form and the banner only emit signals;
 * openPin and openSettings turn these into pushes on the app's navigator. The banner is outside
 * the layout, so placeBanner sets its geometry by hand.
 */
#include "LoginPage.h"

#include "LoginPageDesktop.h"
#include "LoginPageForm.h"
#include "LoginPageMobile.h"
#include "LoginPageTabletLandscape.h"
#include "LoginPageTabletPortrait.h"
#include "LoginPin.h"
#include "core/CCommon.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Routes.h"
#include "core/session/UserSession.h"
#include "core/settings/EndpointRules.h"
#include "core/settings/GeneralSettingsModel.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "lib/zone/Zone.h"
#include "widgets/ResponsiveBuilder.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QWidget *frameFor(ScreenSize size, QWidget *form)
{
    // The cast is unchecked: it holds because the constructor passes m_form, a LoginPageForm, to
    // the builder together with this function.
    auto *pageForm = static_cast<LoginPageForm *>(form);
    switch (size) {
    case ScreenSize::mobile:
        return new LoginPageMobile(pageForm);
    case ScreenSize::tabletPortrait:
        return new LoginPageTabletPortrait(pageForm);
    case ScreenSize::tabletLandscape:
        return new LoginPageTabletLandscape(pageForm);
    case ScreenSize::desktop:
        break;
    }
    return new LoginPageDesktop(pageForm);
}

} // namespace

LoginPage::LoginPage(QWidget *parent)
    : QWidget(parent),
      m_form(new LoginPageForm(UserSession::current().deviceFacts().ipAddress.value_or(QString())))
{
    setObjectName(QStringLiteral("loginPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveBuilder(m_form, frameFor, this));
    connect(m_form, &LoginPageForm::accepted, this, &LoginPage::openPin);
    connect(m_form, &LoginPageForm::settingsRequested, this, &LoginPage::openSettings);

    m_banner = new LoginConnectionBanner(this);
    connect(m_banner, &LoginConnectionBanner::settingsRequested, this, &LoginPage::openSettings);
    // Placed before the check starts, so the strip already has its geometry while the answer is
    // awaited.
    placeBanner();
    Zone::spawn(checkConnection());
}

QCoro::Task<> LoginPage::checkConnection()
{
    // The page may be destroyed while the check is awaited. The guard is therefore taken before
    // the co_await and tested after it, before a member is touched.
    QPointer<LoginPage> self(this);
    const auto settings = CCommon::getGeneralSettings();
    const ServerCheckResult result = co_await LoginAuthFacade().apiConnectionCheck(
        EndpointRules::serverBase(settings.endpointIpAddress, settings.endpointPath));
    const bool reachable = result.reachable();
    if (!self)
        co_return;
    m_banner->setStatus(reachable ? LoginConnectionBanner::ConnStatus::ok
                                  : LoginConnectionBanner::ConnStatus::error);
    // The height comes from the size hint, which is asked again now that the status has changed.
    placeBanner();
}

void LoginPage::openPin()
{
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->push(new LoginPin(m_form->employeeId()));
}

void LoginPage::openSettings()
{
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->pushNamed(Routes::systemSettings);
}

void LoginPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBanner();
}

void LoginPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the page reappears; only the first one moves the focus.
    if (m_shown)
        return;
    m_shown = true;
    // Ready for typing at once: the whole sign-in can be done from the keyboard.
    QTimer::singleShot(0, m_form, [this] { m_form->setFocusToField(); });
}

void LoginPage::placeBanner()
{
    // Spans the page's full width at the top; raise() keeps the strip above its sibling, the
    // builder with the form.
    m_banner->setGeometry(0, 0, width(), m_banner->sizeHint().height());
    m_banner->raise();
}

#include "moc_LoginPage.cpp"
