#include "SelectedZizirOrderPage.h"

const Provider<SelectedZizirOrderPage> selectedZizirOrderPage{
    "selectedZizirOrderPage", [](ProviderContainer &) { return std::make_unique<SelectedZizirOrderPage>(); },
    ProviderLifetime::KeepAlive};
