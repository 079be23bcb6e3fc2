#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

// The paged in-process and shipped order lists. They hold no orders yet; the drawer already invalidates
// them so that the lists are fetched afresh when next shown.
class BhgOrderPendingList : public ProviderState {};
class BhgOrderShippedList : public ProviderState {};

extern const Provider<BhgOrderPendingList> bhgOrderPendingListProvider;
extern const Provider<BhgOrderShippedList> bhgOrderShippedListProvider;
