#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

// The selected tab of the store-order bottom bar, as a position in PagesUtility::pagesListZizirOrders().
// It lives for the whole run; the shell's moveToWidget and the drawer's module tap write it.
class SelectedZizirOrderPage : public StateNotifier<int> {};

extern const Provider<SelectedZizirOrderPage> selectedZizirOrderPage;
