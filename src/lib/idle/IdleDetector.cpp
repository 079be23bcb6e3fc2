/*
 * Measures the time since the last user input and emits expired() when it reaches the time-out.
 * initialise() installs the event filter and starts a period; accepted events then stamp
 * m_lastActivity, and onTimeout() either re-arms the timer or reports the expiry.
 */
#include "IdleDetector.h"

#include "lib/zone/Zone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtGui/qevent.h>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Only input that came from the platform (or a test's simulated platform input); the moves Qt
        // synthesises itself when widgets appear under a resting pointer are not the user's.
        return event->spontaneous();
    // Becoming the active application counts as activity without the spontaneous check; losing
    // activation does not.
    case QEvent::ApplicationStateChange:
        return static_cast<const QApplicationStateChangeEvent *>(event)->applicationState() ==
               Qt::ApplicationActive;
    default:
        return false;
    }
}

milliseconds monotonicNow()
{
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return milliseconds(started.elapsed());
}

} // namespace

IdleDetector::IdleDetector(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { Zone::guard([this] { onTimeout(); }); });
}

void IdleDetector::setClock(Clock clock)
{
    // A stamp already taken came from the previous clock, so a change belongs before initialise(),
    // which takes a new one.
    m_clock = std::move(clock);
}

milliseconds IdleDetector::now() const
{
    return m_clock ? m_clock() : monotonicNow();
}

milliseconds IdleDetector::pendingTimerInterval() const
{
    return m_timer.isActive() ? milliseconds(m_timer.interval()) : 0ms;
}

void IdleDetector::initialise(milliseconds timeout)
{
    m_timeout = timeout;
    m_initialised = true;
    m_paused = false;
    m_idle = false;
    if (!m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filterInstalled = true;
    }
    startPeriod();
}

void IdleDetector::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    startPeriod();
}

void IdleDetector::pause()
{
    m_paused = true;
    m_timer.stop();
}

milliseconds IdleDetector::remainingTime() const
{
    if (!m_initialised || m_timeout <= 0ms)
        return 0ms;
    // With a 60 s time-out, activity at 5 s and the clock at 50 s, 15 s remain; at 70 s the -5 s
    // is raised to zero.
    return std::max(0ms, m_timeout - (now() - m_lastActivity));
}

bool IdleDetector::eventFilter(QObject *watched, QEvent *event)
{
    if (m_initialised && !m_paused && isUserInput(event))
        onActivity();
    // The base class returns false, so the input is only observed and still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void IdleDetector::onActivity()
{
    // Stamped before armTimer(), which computes from it. After an expiry the timer is inactive, so
    // the next activity starts it again.
    m_lastActivity = now();
    m_idle = false;
    if (!m_timer.isActive())
        armTimer();
}

void IdleDetector::startPeriod()
{
    m_lastActivity = now();
    armTimer();
}

void IdleDetector::armTimer()
{
    m_timer.start(std::min(remainingTime(), m_longestStep));
}

void IdleDetector::onTimeout()
{
    if (m_paused || m_idle)
        return;
    // With a 10 min time-out and activity at 4 min, the timer runs out at 10 min, finds 4 min left
    // and expires at 14 min.
    if (remainingTime() > 0ms) {
        armTimer();
        return;
    }
    m_idle = true;
    Q_EMIT expired();
}

#include "moc_IdleDetector.cpp"
