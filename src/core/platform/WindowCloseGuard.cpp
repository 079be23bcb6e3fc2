#include "WindowCloseGuard.h"

const Provider<WindowCloseGuard> windowCloseGuardProvider{
    "windowCloseGuard", [](ProviderContainer &) { return std::make_unique<WindowCloseGuard>(); },
    ProviderLifetime::KeepAlive};

QCoro::Task<bool> WindowCloseGuard::mayClose() const
{
    // A copy: the handler may unregister itself while it runs.
    const Handler handler = m_handler;
    if (!handler)
        co_return true;
    co_return co_await handler();
}

#include "moc_WindowCloseGuard.cpp"
