#include "AfterQueuedPaints.h"

#include "Zone.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <utility>

// Posted below the low priority of Qt's update requests, its event is handled after those already queued.
// It is then posted once more: what is posted while an event is handled waits for the next pass of the
// loop, so the wait resumes there, in a turn of its own, and not in the turn that drew. It resumes from its
// event, not through a queued signal, which would add a pass.
class QueuedMarker : public QObject {
public:
    explicit QueuedMarker(std::coroutine_handle<> waiter) : m_waiter(waiter) { post(); }

    // The wait is gone: the marker goes later, as it may be handling its own event.
    void forget()
    {
        m_waiter = {};
        deleteLater();
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (!std::exchange(m_passedPaints, true))
            post();
        else if (const auto waiter = std::exchange(m_waiter, {}))
            waiter.resume();
        return true;
    }

private:
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 1); }

    std::coroutine_handle<> m_waiter;
    bool m_passedPaints = false;
};

AfterQueuedPaints::~AfterQueuedPaints()
{
    if (m_marker)
        m_marker->forget();
}

void AfterQueuedPaints::await_suspend(std::coroutine_handle<> waiter)
{
    m_marker = new QueuedMarker(waiter);
}

void AfterQueuedPaints::call(QObject *context, std::function<void()> fn)
{
    Zone::spawn([](QPointer<QObject> context, std::function<void()> fn) -> QCoro::Task<> {
        co_await AfterQueuedPaints();
        if (context)
            fn();
    }(context, std::move(fn)));
}
