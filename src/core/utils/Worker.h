#pragma once

#include <QCoroTask>
#include <QThreadPool>

#include <functional>

// Work that can take longer than a frame (reading and converting a large reply) runs on the global thread
// pool while the event loop goes on. The work touches no QObject and returns through what it captured; an
// exception it raises is raised again on the awaiting side, unchanged. `work` is the caller's and must live
// until the await ends (a named local: a temporary inside an await is destroyed twice by GCC 12).
namespace Worker {

QCoro::Task<> run(const std::function<void()> &work);

// Destroys `held` on the global thread pool: freeing 100,000 records held the event loop 0.15 s. Its values
// must be safe to destroy on another thread and touched by nobody else, as implicitly shared Qt values are
// (their counts are atomic).
template <typename Container> void release(Container &&held)
{
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { Container gone = std::move(held); });
}

} // namespace Worker
