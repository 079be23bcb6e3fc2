#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

// The selected page of the signed-in shell: a position in the shell's page list. It lives for the whole
// run and is not reset at sign-out; every sign-in selects the first page again.
class SelectedAppDrawerMenu : public StateNotifier<int> {
public:
    // Shows the first page of the shell's page list, the home page.
    void update() { setState(0); }
};

extern const Provider<SelectedAppDrawerMenu> selectedAppDrawerMenuProvider;
