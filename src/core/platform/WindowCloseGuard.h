#pragma once

#include "lib/state/ProviderContainer.h"

#include <QCoroTask>

#include <functional>

// The window-close handler of the run: while one is registered, closing the root window first asks it
// (yes: the window closes, no: it stays open). The signed-in shell registers its handler when it starts and
// unregisters it when it ends; without a handler the window closes without asking.
class WindowCloseGuard : public ProviderState {
    Q_OBJECT
public:
    using Handler = std::function<QCoro::Task<bool>()>;

    void registerHandler(Handler handler) { m_handler = std::move(handler); }
    void unregister() { m_handler = nullptr; }
    bool isRegistered() const { return bool(m_handler); }
    // Asks the handler; true when none is registered.
    QCoro::Task<bool> mayClose() const;

private:
    Handler m_handler;
};

extern const Provider<WindowCloseGuard> windowCloseGuardProvider;
