#include "Worker.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <exception>

namespace Worker {

QCoro::Task<> run(const std::function<void()> &work)
{
    // QtConcurrent would wrap a plain exception in QUnhandledException; it travels as it is instead.
    QFuture<std::exception_ptr> done = QtConcurrent::run([&work]() -> std::exception_ptr {
        try {
            work();
            return {};
        } catch (...) {
            return std::current_exception();
        }
    });
    const std::exception_ptr failure = co_await done;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Worker
