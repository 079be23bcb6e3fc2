#pragma once

#include "core/models/BaseResult.h"
#include "core/models/UserInfoModel.h"
#include "core/theme/ThemeNotifier.h"

#include <QCoroTask>
#include <QMainWindow>
#include <QTimer>

#include <exception>
#include <memory>
#include <variant>

class BusyOverlay;
class MessageBarHost;
class QStackedWidget;
class RouteStack;
class WindowFeedback;

// The root window: the route stack with its named routes and the splash as its first page, the run's
// navigator key and feedback (message bars, dialogs, both busy overlays), and the one reaction to the
// session's idle expiry. It computes the start-up result once, when it is created (fetchData). It uses
// the locale en_US only. It watches the theme and applies it to the whole application (palette, font,
// style sheet on Fusion), cross-fading over 200 ms without rebuilding any page. Create it after the run's
// ProviderContainer; it registers itself there and unregisters when it goes.
//
// Start-up may create it before the device facts and settings are read, so that the splash paints at
// once: created with `MyApp::Config::Pending`, the start-up result is handed out only after configLoaded().
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int themeFadeMs = 200;
    static inline const QString sessionExpiredText = QStringLiteral("Session expired due to inactivity.");

    enum class Config { Loaded, Pending };

    explicit MyApp(QWidget *parent = nullptr) : MyApp(Config::Loaded, parent) {}
    explicit MyApp(Config config, QWidget *parent = nullptr);
    ~MyApp() override;

    RouteStack *navigator() const { return m_navigator; }
    MessageBarHost *messageBars() const { return m_messageBars; }
    // The global overlay (dark box, status text) and the per-screen loader overlay.
    BusyOverlay *busyOverlay() const { return m_busyOverlay; }
    BusyOverlay *loaderOverlay() const { return m_loaderOverlay; }

    // Status 1 "OK" when a server address is stored, otherwise 0 "NO_ENDPOINT" "Endpoint address not
    // configured."; raises what reading the stored settings raised.
    static BaseResult fetchData();
    // The start-up result kept from creation: each call gives a task that ends with it (or its error).
    QCoro::Task<BaseResult> startupResult() const;
    // The device facts and settings are in: the start-up result may be handed out.
    void setConfigLoaded();

Q_SIGNALS:
    void configLoaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void registerRoutes();
    void askToClose();
    void applyTheme();
    // Back to "/login", the bar "Session expired due to inactivity." on the next turn of the loop and the
    // sign-out call (with the signed-out user's token) on the one after.
    void onSessionExpired(const UserInfoModel &signedOut);

    QStackedWidget *m_stack;
    RouteStack *m_navigator;
    MessageBarHost *m_messageBars;
    BusyOverlay *m_loaderOverlay;
    BusyOverlay *m_busyOverlay;
    std::unique_ptr<WindowFeedback> m_feedback;
    std::variant<BaseResult, std::exception_ptr> m_startupResult;
    bool m_configLoaded;
    Watch<ThemeNotifier> m_theme;
    // Once a size has held this long, the theme's cross-fade readies its snapshot for it.
    QTimer m_fadeReadiness;
    bool m_asking = false;
    bool m_closeApproved = false;
};
