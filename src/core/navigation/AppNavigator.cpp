/*
 * Looks up the navigator slot in the current provider container on each call, so callers needn't
 * keep the pointer.
 */
#include "AppNavigator.h"

const Provider<NavigatorKey> navigatorKeyProvider{
    "navigatorKey", [](ProviderContainer &) { return std::make_unique<NavigatorKey>(); },
    ProviderLifetime::KeepAlive};

namespace AppNavigator {

Navigator *navigatorKey()
{
    return ProviderContainer::current().read(navigatorKeyProvider).get();
}

} // namespace AppNavigator
