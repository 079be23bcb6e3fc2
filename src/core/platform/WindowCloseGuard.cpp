#include "WindowCloseGuard.h"

namespace {

WindowCloseGuard::Handler &current()
{
    static WindowCloseGuard::Handler handler;
    return handler;
}

} // namespace

void WindowCloseGuard::registerHandler(Handler handler)
{
    current() = std::move(handler);
}

void WindowCloseGuard::unregister()
{
    current() = nullptr;
}

bool WindowCloseGuard::isRegistered()
{
    return bool(current());
}

QCoro::Task<bool> WindowCloseGuard::mayClose()
{
    // A copy: the handler may unregister itself while it runs.
    const Handler handler = current();
    if (!handler)
        co_return true;
    co_return co_await handler();
}
