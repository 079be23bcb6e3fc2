#include "MyApp.h"

#include "AppPages.h"
#include "WindowFeedback.h"
#include "core/CCommon.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/AppPageFactories.h"
#include "core/navigation/Routes.h"
#include "core/navigation/Shell.h"
#include "core/platform/WindowCloseGuard.h"
#include "core/session/UserSession.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginSettings.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "features/Splash/Presentation/SplashScreen.h"
#include "features/SystemSettings/Presentation/SystemsConfigurationPage.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/CrossFade.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/FocusRing.h"
#include "widgets/RouteStack.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoroSignal>
#include <QLocale>
#include <QStackedWidget>

MyApp::MyApp(Config config, QWidget *parent)
    : QMainWindow(parent), m_stack(new QStackedWidget(this)), m_navigator(new RouteStack(m_stack, this)),
      m_messageBars(new MessageBarHost(this)),
      m_loaderOverlay(new BusyOverlay(this, BusyOverlay::Kind::Screen)),
      m_busyOverlay(new BusyOverlay(this, BusyOverlay::Kind::Global)),
      m_feedback(std::make_unique<WindowFeedback>(this)), m_configLoaded(config == Config::Loaded)
{
    try {
        m_startupResult = fetchData();
    } catch (...) {
        m_startupResult = std::current_exception();
    }
    setObjectName(QStringLiteral("myApp"));
    setWindowTitle(QStringLiteral("Tarnel"));
    m_stack->setObjectName(QStringLiteral("routeStack"));
    setCentralWidget(m_stack);
    registerRoutes();
    FocusRing::follow(this);

    ProviderContainer &run = ProviderContainer::current();
    run.read(navigatorKeyProvider).set(m_navigator);
    run.read(feedbackSlotProvider).set(m_feedback.get());
    // Home's page switch is the run's shell; it hears of each sign-in from the session from now on.
    run.read(shellKeyProvider).set(&run.read(selectedAppDrawerMenuProvider));
    registerAppPages(run.read(appPageFactoriesProvider));
    connect(&run.read(userSessionProvider), &UserSession::expired, this, &MyApp::onSessionExpired);

    // Our palette and style sheet are made for Fusion; set once per process, before any style sheet wraps it.
    static const bool fusion = QApplication::setStyle(QStringLiteral("Fusion")) != nullptr;
    Q_UNUSED(fusion);
    // Dates and numbers are shown the en_US way whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_theme = run.watch(themeProvider, this,
                        [this] { CrossFade::run(this, themeFadeMs, [this] { applyTheme(); }); });
    m_fadeReadiness.setSingleShot(true);
    m_fadeReadiness.setInterval(500);
    connect(&m_fadeReadiness, &QTimer::timeout, this, [this] { CrossFade::prepare(this); });
    applyTheme();
    m_navigator->replace(new SplashScreen(startupResult()));
}

MyApp::~MyApp()
{
    if (ProviderContainer *run = ProviderContainer::currentOrNull()) {
        run->read(navigatorKeyProvider).clear(m_navigator);
        run->read(feedbackSlotProvider).clear(m_feedback.get());
        run->read(shellKeyProvider).clear(&run->read(selectedAppDrawerMenuProvider));
    }
}

BaseResult MyApp::fetchData()
{
    if (CCommon::getGeneralSettings().endpointIpAddress.isEmpty())
        return {0, QStringLiteral("NO_ENDPOINT"), QStringLiteral("Endpoint address not configured.")};
    return {1, QStringLiteral("OK"), QString()};
}

QCoro::Task<BaseResult> MyApp::startupResult() const
{
    if (!m_configLoaded)
        co_await qCoro(this, &MyApp::configLoaded);
    if (const auto *error = std::get_if<std::exception_ptr>(&m_startupResult))
        std::rethrow_exception(*error);
    co_return std::get<BaseResult>(m_startupResult);
}

void MyApp::setConfigLoaded()
{
    if (std::exchange(m_configLoaded, true))
        return;
    Q_EMIT configLoaded();
}

void MyApp::registerRoutes()
{
    m_navigator->registerRoute(Routes::login, [] { return new LoginPage; });
    m_navigator->registerRoute(Routes::home, [] { return new WidgetTree; });
    m_navigator->registerRoute(Routes::serverSetup, [] { return new LoginSettings; });
    m_navigator->registerRoute(Routes::systemSettings, [] { return new SystemsSettingsPage; });
    m_navigator->registerRoute(Routes::systemsConfiguration, [] { return new SystemsConfigurationPage; });
}

void MyApp::applyTheme()
{
    const AppTheme &theme = m_theme->theme();
    QApplication::setPalette(theme.qpalette);
    // Setting even the same font again tells every widget of a change.
    if (QApplication::font() != theme.font)
        QApplication::setFont(theme.font);
    // The window's sheet, not the application's: Qt repolishes an application sheet once for every
    // ancestor of every widget, a window's once per widget. Dialogs and pages are children, so they share it.
    setStyleSheet(theme.styleSheet);
}

void MyApp::onSessionExpired(const UserInfoModel &signedOut)
{
    m_navigator->resetToNamed(Routes::login);
    // The bar on the next turn of the loop, the sign-out on the one after (the sign-in page has been
    // painted by then). The sign-out's reply changes nothing here: the session has already ended.
    QTimer::singleShot(0, this, Zone::wrap([this] {
                           m_messageBars->dismiss(true);
                           m_messageBars->show({.text = sessionExpiredText,
                                                .background = currentTheme().snackBar,
                                                .foreground = currentTheme().onSnackBar,
                                                .icon = MessageBarStyle::Icon::None,
                                                .width = 0,
                                                .bottomMargin = 16,
                                                .durationMs = 4000});
                       }));
    QTimer::singleShot(0, this, [signedOut] {
        Zone::spawn([](UserInfoModel user) -> QCoro::Task<> {
            co_await LoginAuthFacade().logOut(LoginAuthFacade::forcedLogoutRemark, std::move(user));
        }(signedOut));
    });
}

void MyApp::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_fadeReadiness.start();
}

void MyApp::closeEvent(QCloseEvent *event)
{
    const WindowCloseGuard &guard = ProviderContainer::current().read(windowCloseGuardProvider);
    if (m_closeApproved || !guard.isRegistered()) {
        event->accept();
        return;
    }
    // The handler answers later (it may show a dialog and call the server); the window stays open
    // until it says yes.
    event->ignore();
    askToClose();
}

void MyApp::askToClose()
{
    if (m_asking)
        return;
    m_asking = true;
    Zone::spawn([](QPointer<MyApp> self) -> QCoro::Task<> {
        bool yes = false;
        try {
            yes = co_await ProviderContainer::current().read(windowCloseGuardProvider).mayClose();
        } catch (...) {
            if (self)
                self->m_asking = false;
            throw;
        }
        if (!self)
            co_return;
        self->m_asking = false;
        if (yes) {
            self->m_closeApproved = true;
            self->close();
        }
    }(this));
}

#include "moc_MyApp.cpp"
