#pragma once

#include <coroutine>
#include <functional>
#include <utility>

class QObject;
class QueuedMarker;

// `co_await AfterQueuedPaints()` resumes once everything already queued on the loop, the pending paints
// included, has been handled, in the next turn of the loop. Widgets made from there are built in a turn
// apart from the paints queued before, and the paint they cause falls in the turn after: each turn stays
// short.
class AfterQueuedPaints {
public:
    AfterQueuedPaints() = default;
    AfterQueuedPaints(AfterQueuedPaints &&other) noexcept : m_marker(std::exchange(other.m_marker, nullptr))
    {
    }
    AfterQueuedPaints &operator=(AfterQueuedPaints &&) = delete;
    ~AfterQueuedPaints();

    // Calls `fn` at that point, unless `context` is gone by then.
    static void call(QObject *context, std::function<void()> fn);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

private:
    QueuedMarker *m_marker = nullptr;
};
