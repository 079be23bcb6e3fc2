/*
 * Carries escaped exceptions to stderr and then to one replaceable reporter. A spawned task is
 * wrapped in a coroutine that awaits it and catches what it throws, so errors after a suspension
 * end in report() too.
 */
#include "Zone.h"

#include <QDebug>

#include <cstdio>
#include <typeinfo>

namespace Zone {

namespace {

Reporter &reporter()
{
    // Built on first use, so it is ready however early an error comes; empty until setReporter().
    static Reporter instance;
    return instance;
}

void describe(std::exception_ptr error, QString &message, QString &details)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
        details = QStringLiteral("exception type: %1").arg(QString::fromLatin1(typeid(e).name()));
    } catch (...) {
        message = QStringLiteral("unknown error");
        details = QStringLiteral("a value that is not a std::exception was thrown");
    }
}

QCoro::Task<> runGuarded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        report(std::current_exception());
    }
}

} // namespace

void setReporter(Reporter newReporter)
{
    reporter() = std::move(newReporter);
}

void report(std::exception_ptr error) noexcept
{
    try {
        QString message;
        QString details;
        describe(error, message, details);
        std::fprintf(stderr, "[Zone] %s\n  %s\n", qPrintable(message), qPrintable(details));
        std::fflush(stderr);
        if (reporter())
            reporter()(message, details);
    } catch (...) {
        // A reporter that throws ends here; leaving a noexcept function would terminate the
        // program.
        std::fputs("[Zone] error while reporting an error\n", stderr);
    }
}

void spawn(QCoro::Task<> task)
{
    // The dropped handle does not cancel the task: the coroutine runs on to its end.
    runGuarded(std::move(task));
}

} // namespace Zone
