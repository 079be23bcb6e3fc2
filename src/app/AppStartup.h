#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

class BoxStore;
class MyApp;
class ProviderContainer;

// Brings the process from nothing to the first screen, strictly in this order: trust of extra CAs, the
// application-support folder, the box store with its two record adapters and its three boxes, the log,
// the busy-overlay style, the preferences store, the root window (with the loaded preferences store as the
// container's root override), shown and focused, then, once it has painted, the device facts and device
// settings; the splash leaves only after those. Immersive mode and the native splash have no desktop
// counterpart.
//
// Errors that nothing else handles go to the zone (log under "Zone", stderr). A failing step ends start-up
// there: launch() reports it and asks the user to dismiss a message box, which ends the process; the box
// store goes with this object, releasing its locks.
class AppStartup {
public:
    struct Options {
        QString supportDir; // empty: the platform's application-support folder
    };

    explicit AppStartup(ProviderContainer &container, Options options = {});
    ~AppStartup();

    // Every step in order; throws the error of the step that failed. window() is set before the device
    // facts are read.
    QCoro::Task<> run();
    // run(); a failure is reported and shown in a message box whose dismissal exits with code 1.
    QCoro::Task<> launch();

    MyApp *window() const { return m_window.get(); }
    BoxStore *boxStore() const { return m_boxes.get(); }

private:
    void openLog();
    static void configBusyOverlay();
    QCoro::Task<> loadConfig();

    ProviderContainer &m_container;
    Options m_options;
    std::unique_ptr<BoxStore> m_boxes;
    std::unique_ptr<MyApp> m_window;
    QStringList m_heldBoxErrors; // what the box openings reported before the log was open
    bool m_logOpen = false;
};
