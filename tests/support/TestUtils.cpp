#include "TestUtils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace TestUtils {

bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

void await(QCoro::Task<> task, int timeoutMs)
{
    auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
        co_await t;
        co_return true;
    };
    await<bool>(wrap(std::move(task)), timeoutMs);
}

QString homeDir()
{
    return qEnvironmentVariable("HOME");
}

} // namespace TestUtils
