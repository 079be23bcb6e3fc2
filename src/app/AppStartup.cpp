#include "app/AppStartup.h"

#include "FirstPaintWatch.h"
#include "MyApp.h"
#include "core/connectivity/TrustStore.h"
#include "core/deviceinfo/DeviceInformation.h"
#include "core/logging/AppLogger.h"
#include "core/session/UserSession.h"
#include "core/settings/DeviceSettingsModel.h"
#include "core/settings/SharedPreferences.h"
#include "core/theme/ThemeNotifier.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxError.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/files/PrivateFiles.h"
#include "lib/state/ProviderContainer.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageDialog.h"
#include "lib/zone/Zone.h"

#include <QApplication>
#include <QCoroTimer>
#include <QPointer>

#include <optional>
#include <stdexcept>

namespace {

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QCoro::Task<std::unique_ptr<SharedPreferences>> loadPreferences()
{
    co_return std::make_unique<SharedPreferences>();
}

} // namespace

AppStartup::AppStartup(ProviderContainer &container, Options options)
    : m_container(container), m_options(std::move(options))
{
}

AppStartup::~AppStartup()
{
    // The window first (its pages may still log), then the log; the box store goes last, with its locks.
    m_window.reset();
    if (m_logOpen)
        AppLogger::shutdown();
}

QCoro::Task<> AppStartup::run()
{
    const QString supportDir =
        m_options.supportDir.isEmpty() ? AppLogger::applicationSupportDirectory() : m_options.supportDir;
    if (!PrivateFiles::makeDir(supportDir))
        throw std::runtime_error("cannot create the application-support folder " + supportDir.toStdString());
    m_options.supportDir = supportDir;

    m_boxes = std::make_unique<BoxStore>(supportDir);
    AppBoxes::registerAdapters(*m_boxes);
    std::optional<QString> held;
    try {
        m_heldBoxErrors = co_await AppBoxes::openAll(*m_boxes);
    } catch (const BoxError &e) {
        if (e.kind() != BoxError::Kind::LockHeld)
            throw;
        held = QString::fromUtf8(e.what());
    }
    // Said as a user sees it; which box was held goes to the log.
    if (held) {
        m_heldBoxErrors.append(*held);
        throw std::runtime_error("Tarnel is already running.");
    }

    openLog();

    configBusyOverlay();

    // The two run side by side; both have started before either is awaited. The window (its splash)
    // needs only the preferences, so it paints while the device facts and settings are still read; the
    // splash leaves once they are in.
    auto preferences = loadPreferences();
    std::unique_ptr<SharedPreferences> prefs = co_await std::move(preferences);

    auto loaded = std::make_shared<std::unique_ptr<SharedPreferences>>(std::move(prefs));
    m_container.overrideProvider(sharedPrefsProvider, [loaded](ProviderContainer &) {
        return *loaded ? std::move(*loaded) : std::make_unique<SharedPreferences>();
    });
    // The theme (the fonts it lists, its palette and style sheet) is made in a turn of its own: made with
    // the window it held the loop over a frame.
    m_container.read(themeProvider);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    m_window = std::make_unique<MyApp>(MyApp::Config::Pending);
    m_window->resize(1280, 800);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();

    QPointer<MyApp> window = m_window.get();
    co_await FirstPaintWatch::wait(window, std::chrono::milliseconds(250));
    if (!window) // start-up was torn down meanwhile
        co_return;
    // Read on a worker beside the device facts, after the first paint, whose time and memory it would
    // share; no call goes out before it is in.
    QCoro::Task<qsizetype> trusted = TrustStore::addFromEnvironment();
    co_await loadConfig();
    co_await std::move(trusted);
    if (!window)
        co_return;
    window->setConfigLoaded();
    // While the splash plays: the icons' font, which the first page after it would otherwise load.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    MaterialIcon::preload();
}

QCoro::Task<> AppStartup::launch()
{
    std::exception_ptr failure;
    try {
        co_await run();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A box that failed before the log was open is written as soon as it is.
    if (!m_logOpen)
        openLog();
    Zone::report(failure);
    m_window.reset();
    auto *box = new MessageDialog(nullptr, QStringLiteral("Tarnel could not start"), describe(failure),
                                  {{QStringLiteral("Ok"), QStringLiteral("startupFailureOkButton")}});
    QObject::connect(box, &QDialog::finished, [] { QCoreApplication::exit(1); });
    box->open();
}

void AppStartup::openLog()
{
    AppLogger::init(m_options.supportDir);
    AppLogger::installZoneReporter();
    m_logOpen = true;
    for (const QString &error : std::exchange(m_heldBoxErrors, {}))
        AppLogger::error(QStringLiteral("Zone"), error);
}

void AppStartup::configBusyOverlay()
{
    BusyOverlay::setGlobalStyle(BusyOverlay::darkStyle());
}

QCoro::Task<> AppStartup::loadConfig()
{
    // The session is the container's, which outlives start-up.
    UserSession &session = m_container.read(userSessionProvider);
    session.setDeviceFacts(co_await DeviceInformation::read());
    // Its own reader of the preferences: the two start-up tasks share nothing.
    SharedPreferences prefs;
    // The device settings are read-only here, so an unreadable one could never be mended from the app:
    // it is reported and the defaults stay, instead of ending every start.
    try {
        session.deviceSettings() = co_await DeviceSettingsModel::read(prefs, session.deviceSettings());
    } catch (...) {
        Zone::report(std::current_exception());
    }
    try {
        session.deviceScanInSettings() =
            co_await DeviceSettingsScanInModel::read(prefs, session.deviceScanInSettings());
    } catch (...) {
        Zone::report(std::current_exception());
    }
}
