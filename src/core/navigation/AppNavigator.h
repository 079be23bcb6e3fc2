#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/RunSlot.h"

class Navigator;

// The run's navigator key: the root window registers its route stack here, and code outside any screen's
// parent chain reaches it through `AppNavigator::navigatorKey()`.
using NavigatorKey = RunSlot<Navigator>;

extern const Provider<NavigatorKey> navigatorKeyProvider;

namespace AppNavigator {

// The root window's navigator; null while no root window exists.
Navigator *navigatorKey();

} // namespace AppNavigator
