#pragma once

#include <QCoroTask>

#include <functional>

// Work that can take longer than a frame (reading and converting a large reply) runs on the global thread
// pool while the event loop goes on. The work touches no QObject and returns through what it captured; an
// exception it raises is raised again on the awaiting side, unchanged. `work` is the caller's and must live
// until the await ends (a named local: a temporary inside an await is destroyed twice by GCC 12).
namespace Worker {

QCoro::Task<> run(const std::function<void()> &work);

} // namespace Worker
