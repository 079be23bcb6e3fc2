#pragma once

#include "core/theme/ThemeNotifier.h"

#include <QMainWindow>
#include <QPointer>

class BusyOverlay;
class MessageBarHost;
class Navigator;
class QStackedWidget;

// The root window: the route stack with the named routes "/login" and "/home" and the splash as its first
// page, the application-wide navigator and message-bar host, and the hosts of the two busy overlays.
// It watches the theme and applies it to the whole application (palette, font, style sheet on Fusion),
// cross-fading over 200 ms without rebuilding any page. One exists per run (MyApp::instance()); tests
// create their own, after a ProviderContainer.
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
    Watch<ThemeNotifier> m_theme;
    bool m_asking = false;
    bool m_closeApproved = false;
};
