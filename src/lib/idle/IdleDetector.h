#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// The in-app idle detector: one per process. It watches the input reaching the application (an event
// filter on the application object, so it also sees pointer moves that no widget tracks) and calls its
// callback once when a whole time-out passes without activity.
//
// Activity only stamps the time; the single timer checks the clock when it runs out and re-arms for what
// is left. So a stream of mouse moves costs no timer restarts, and a test can drive time with its clock.
class IdleDetector : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    static IdleDetector &instance();

    // Stores time-out and callback, leaves the paused and idle states and starts a full period.
    void initialise(std::chrono::milliseconds timeout, std::function<void()> callback);
    // Only when paused: a fresh full period.
    void resume();
    // Stops the period; activity is ignored until resume or initialise.
    void pause();
    // Zero before the first initialisation and for a zero time-out; never below zero.
    std::chrono::milliseconds remainingTime() const;

    bool isPaused() const { return m_paused; }
    bool isIdle() const { return m_idle; }

    // Replaces the monotonic clock (tests). Pass nullptr for the real one.
    void setClock(Clock clock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IdleDetector();
    std::chrono::milliseconds now() const;
    void onActivity();
    void startPeriod();
    void armTimer();
    void onTimeout();

    Clock m_clock;
    QTimer m_timer;
    std::chrono::milliseconds m_timeout{0};
    std::function<void()> m_callback;
    std::chrono::milliseconds m_lastActivity{0};
    bool m_initialised = false;
    bool m_paused = false;
    bool m_idle = false;
    bool m_filterInstalled = false;
};
