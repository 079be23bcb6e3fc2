#include "SelectedAppDrawerMenu.h"

const Provider<SelectedAppDrawerMenu> selectedAppDrawerMenuProvider{
    "selectedAppDrawerMenu", [](ProviderContainer &) { return std::make_unique<SelectedAppDrawerMenu>(); },
    ProviderLifetime::KeepAlive};
