#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// The in-app idle detector (the run's session owns one). It watches the input reaching the application (an
// event filter on the application object, so it also sees pointer moves that no widget tracks) and emits
// `expired()` once when a whole time-out passes without activity.
//
// Activity only stamps the time; the single timer checks the clock when it runs out and re-arms for what
// is left. So a stream of mouse moves costs no timer restarts, and a test can drive time with its clock.
// The timer is armed for at most a day at a time, so time-outs beyond a timer's range are honoured.
class IdleDetector : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit IdleDetector(QObject *parent = nullptr);

    // Stores the time-out, leaves the paused and idle states and starts a full period.
    void initialise(std::chrono::milliseconds timeout);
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
    // The longest single wait of the timer (a day; tests make it short).
    void setLongestTimerStep(std::chrono::milliseconds step) { m_longestStep = step; }
    // When the pending timer fires (tests); zero when none is pending.
    std::chrono::milliseconds pendingTimerInterval() const;

Q_SIGNALS:
    void expired();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::chrono::milliseconds now() const;
    void onActivity();
    void startPeriod();
    void armTimer();
    void onTimeout();

    Clock m_clock;
    QTimer m_timer;
    std::chrono::milliseconds m_timeout{0};
    std::chrono::milliseconds m_longestStep = std::chrono::hours(24);
    std::chrono::milliseconds m_lastActivity{0};
    bool m_initialised = false;
    bool m_paused = false;
    bool m_idle = false;
    bool m_filterInstalled = false;
};
