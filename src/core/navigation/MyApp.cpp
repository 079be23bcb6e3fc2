/*
 * Runs the main window from start-up to close. The constructor checks the settings, registers the
 * routes, applies the theme and then shows the splash screen, which receives the start-up result
 * as a task. Closing is a two-pass exchange: the first close event is refused while the registered
 * guard is asked, and a yes closes the window again with approval set.
 */
#include "MyApp.h"

#include "Navigator.h"
#include "core/CCommon.h"
#include "core/platform/WindowCloseGuard.h"
#include "core/settings/GeneralSettingsModel.h"
#include "core/utils/Zone.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Home/WidgetTree.h"
#include "features/Splash/SplashScreen.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/CrossFade.h"
#include "lib/ui/MessageBarHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QStackedWidget>

namespace {

// Returns a reference, so the constructor and destructor can assign the pointer through it.
MyApp *&theInstance()
{
    static MyApp *instance = nullptr;
    return instance;
}

} // namespace

MyApp::MyApp(QWidget *parent)
    : QMainWindow(parent), m_stack(new QStackedWidget(this)), m_navigator(new Navigator(m_stack, this)),
      m_messageBars(new MessageBarHost(this)),
      m_loaderOverlay(new BusyOverlay(this, BusyOverlay::Kind::Screen)),
      m_busyOverlay(new BusyOverlay(this, BusyOverlay::Kind::Global))
{
    theInstance() = this;
    try {
        m_startupResult = fetchData();
    } catch (...) {
        // A failure is kept here so the window can still be built; startupResult() rethrows it to
        // whoever awaits the task.
        m_startupResult = std::current_exception();
    }
    setObjectName(QStringLiteral("myApp"));
    setWindowTitle(QStringLiteral("Tarnel"));
    m_stack->setObjectName(QStringLiteral("routeStack"));
    setCentralWidget(m_stack);
    registerRoutes();
    // Our palette and style sheet are made for Fusion; set it once, before any style sheet wraps it.
    static const bool fusion = QApplication::setStyle(QStringLiteral("Fusion")) != nullptr;
    Q_UNUSED(fusion);
    // Dates and numbers are shown the en_US way whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The callback handles later theme changes with a fade. The first theme is applied directly
    // below, once m_theme is set, because applyTheme() reads it.
    m_theme = ProviderContainer::current().watch(
        themeProvider, this, [this] { CrossFade::run(this, ThemeFadeMs, [this] { applyTheme(); }); });
    applyTheme();
    m_navigator->replace(new SplashScreen(startupResult()));
}

MyApp::~MyApp()
{
    // Clears the pointer only if it still names this window, so a newer instance stays registered.
    if (theInstance() == this)
        theInstance() = nullptr;
}

MyApp *MyApp::instance()
{
    return theInstance();
}

BaseResult MyApp::fetchData()
{
    if (CCommon::getGeneralSettings().endpointIpAddress.isEmpty())
        return {0, QStringLiteral("NO_ENDPOINT"), QStringLiteral("Endpoint address not configured.")};
    return {1, QStringLiteral("OK"), QString()};
}

QCoro::Task<BaseResult> MyApp::startupResult() const
{
    // This is a coroutine, so the exception surfaces when the task is awaited and not in the
    // constructor that calls it.
    if (const auto *error = std::get_if<std::exception_ptr>(&m_startupResult))
        std::rethrow_exception(*error);
    co_return std::get<BaseResult>(m_startupResult);
}

void MyApp::registerRoutes()
{
    m_navigator->registerRoute(QStringLiteral("/login"), [] { return new LoginPage; });
    m_navigator->registerRoute(QStringLiteral("/home"), [] { return new WidgetTree; });
}

void MyApp::applyTheme()
{
    const AppTheme &theme = m_theme->theme();
    QApplication::setPalette(theme.qpalette);
    QApplication::setFont(theme.font);
    qApp->setStyleSheet(theme.styleSheet);
}

void MyApp::closeEvent(QCloseEvent *event)
{
    if (m_closeApproved || !WindowCloseGuard::isRegistered()) {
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
    // Further close attempts while an answer is pending don't start a second question.
    if (m_asking)
        return;
    m_asking = true;
    // The window is passed as a parameter because the coroutine keeps its own copy of parameters,
    // while captures would die with the temporary lambda. QPointer turns null if the window is
    // destroyed during the wait.
    Zone::spawn([](QPointer<MyApp> self) -> QCoro::Task<> {
        bool yes = false;
        try {
            yes = co_await WindowCloseGuard::mayClose();
        } catch (...) {
            // Without this reset, a failed question would block every later attempt to close.
            if (self)
                self->m_asking = false;
            throw;
        }
        if (!self)
            co_return;
        self->m_asking = false;
        if (yes) {
            // Must be set before close(), which raises a new close event; otherwise that event
            // would ask the guard again.
            self->m_closeApproved = true;
            self->close();
        }
    }(this));
}
