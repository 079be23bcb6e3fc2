#pragma once

#include "core/models/BaseResult.h"
#include "core/theme/ThemeNotifier.h"

#include <QCoroTask>
#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <variant>

class BusyOverlay;
class MessageBarHost;
class Navigator;
class QStackedWidget;

// The root window: the route stack with the named routes "/login" and "/home" and the splash as its first
// page, the application-wide navigator and message-bar host, and the hosts of the two busy overlays. It
// computes the start-up result once, when it is created (fetchData); a server address stored later does
// not change it. It uses the locale en_US only. It watches the theme and applies it to the whole
// application (palette, font, style sheet on Fusion), cross-fading over 200 ms without rebuilding any page.
// One exists per run (MyApp::instance()); tests create their own, after a ProviderContainer.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ThemeFadeMs = 200;

    explicit MyApp(QWidget *parent = nullptr);
    ~MyApp() override;

    static MyApp *instance();

    Navigator *navigator() const { return m_navigator; }
    MessageBarHost *messageBars() const { return m_messageBars; }
    // The global overlay (EasyLoading-like: dark box, status text) and the per-screen loader overlay.
    BusyOverlay *busyOverlay() const { return m_busyOverlay; }
    BusyOverlay *loaderOverlay() const { return m_loaderOverlay; }

    // Status 1 "OK" when a server address is stored, otherwise 0 "NO_ENDPOINT" "Endpoint address not
    // configured."; raises what reading the stored settings raised.
    static BaseResult fetchData();
    // The start-up result kept from creation: each call gives a task that ends with it (or its error).
    QCoro::Task<BaseResult> startupResult() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void registerRoutes();
    void askToClose();
    void applyTheme();

    QStackedWidget *m_stack;
    Navigator *m_navigator;
    MessageBarHost *m_messageBars;
    BusyOverlay *m_loaderOverlay;
    BusyOverlay *m_busyOverlay;
    std::variant<BaseResult, std::exception_ptr> m_startupResult;
    Watch<ThemeNotifier> m_theme;
    bool m_asking = false;
    bool m_closeApproved = false;
};
