#pragma once

#include <QCoroTask>

#include <functional>

// The window-close handler: while one is registered, closing the root window first asks it (yes: the
// window closes, no: it stays open). The signed-in shell registers its handler when it starts and
// unregisters it when it ends; without a handler the window closes without asking.
class WindowCloseGuard {
public:
    using Handler = std::function<QCoro::Task<bool>()>;

    WindowCloseGuard() = delete;

    static void registerHandler(Handler handler);
    static void unregister();
    static bool isRegistered();
    // Asks the handler; true when none is registered.
    static QCoro::Task<bool> mayClose();
};
