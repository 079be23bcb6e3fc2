#include "BhgOrderListProviders.h"

const Provider<BhgOrderPendingList> bhgOrderPendingListProvider{
    "bhgOrderPendingList", [](ProviderContainer &) { return std::make_unique<BhgOrderPendingList>(); }};
const Provider<BhgOrderShippedList> bhgOrderShippedListProvider{
    "bhgOrderShippedList", [](ProviderContainer &) { return std::make_unique<BhgOrderShippedList>(); }};
