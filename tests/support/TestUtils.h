#pragma once

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

class MessageDialog;

namespace TestUtils {

// Spins the event loop until pred() holds or the time-out passes; returns pred().
bool waitUntil(const std::function<bool()> &pred, int timeoutMs = 10000);

// Runs a task to its end on the event loop and returns its value; throws when it does not end in time.
template <typename T> T await(QCoro::Task<T> task, int timeoutMs = 20000)
{
    std::optional<T> result;
    std::exception_ptr error;
    auto runner = [](QCoro::Task<T> t, std::optional<T> &out, std::exception_ptr &err) -> QCoro::Task<> {
        try {
            out.emplace(co_await t);
        } catch (...) {
            err = std::current_exception();
        }
    };
    bool done = false;
    auto finisher = [&]() -> QCoro::Task<> {
        co_await runner(std::move(task), result, error);
        done = true;
    };
    finisher();
    if (!waitUntil([&] { return done; }, timeoutMs))
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

void await(QCoro::Task<> task, int timeoutMs = 20000);

// Private folder of this test process (HOME points there).
QString homeDir();

// The message dialog on screen, if any.
MessageDialog *visibleDialog();
// The message dialog on screen once one shows; nullptr when none shows in time.
MessageDialog *waitForDialog();

} // namespace TestUtils
