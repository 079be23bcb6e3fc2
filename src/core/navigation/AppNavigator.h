#pragma once

#include "lib/state/ProviderContainer.h"

class Navigator;

// The run's navigator key: the root window registers its route stack here, and code outside any screen's
// parent chain reaches it through `AppNavigator::navigatorKey()`.
class NavigatorKey : public ProviderState {
    Q_OBJECT
public:
    void set(Navigator *navigator) { m_navigator = navigator; }
    // Only the registered one unregisters itself.
    void clear(Navigator *navigator)
    {
        if (m_navigator == navigator)
            m_navigator = nullptr;
    }
    Navigator *get() const { return m_navigator; }

private:
    Navigator *m_navigator = nullptr;
};

extern const Provider<NavigatorKey> navigatorKeyProvider;

namespace AppNavigator {

// The root window's navigator; null while no root window exists.
Navigator *navigatorKey();

} // namespace AppNavigator
