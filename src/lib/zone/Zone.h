#pragma once

// The guarded zone: an exception must never cross Qt's event loop. Every coroutine we start and every
// callback we hand to Qt runs through one of these wrappers; what escapes goes to one reporter, which the
// application log writes under the tag "Zone" (and which prints it to stderr).

#include <QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace Zone {

// Receives (error text, details) of every escaped error. The default prints to stderr only.
using Reporter = std::function<void(const QString &message, const QString &details)>;
void setReporter(Reporter reporter);

// Hands the current/given exception to the reporter (and stderr). Never throws.
void report(std::exception_ptr error) noexcept;

// Runs `fn` now; an escaping exception is reported and swallowed.
template <typename Fn> void guard(Fn &&fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        report(std::current_exception());
    }
}

// Wraps a callback for Qt (connect, timers, invokeMethod) so that it runs inside the zone.
template <typename Fn> auto wrap(Fn fn)
{
    return [fn = std::move(fn)](auto &&...args) mutable noexcept {
        guard([&] { fn(std::forward<decltype(args)>(args)...); });
    };
}

// Starts a task without awaiting it; its error, if any, is reported when it ends.
void spawn(QCoro::Task<> task);

} // namespace Zone
