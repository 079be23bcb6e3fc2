#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "core/navigation/AppPage.h"
#include "core/navigation/Shell.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>

#include <chrono>

// The navigation of the signed-in shell: the position of the page on show in the shell's page list
// (PagesUtility::pageListMainMenu). It is the run's `Shell`, which the root window registers. It lives for
// the whole run and is not reset at sign-out; every sign-in (the session's `signedIn`) selects the first
// page again and renews the module list for the rights of the user who signed in.
class SelectedAppDrawerMenu : public StateNotifier<int>, public Shell {
public:
    explicit SelectedAppDrawerMenu(ProviderContainer &run);

    // Shows the first page of the shell's page list, the home page.
    void update() { setState(0); }

    // Shows `page`: it takes the slot of the page of its exact type in the shell's list (dropping that
    // page), or is appended; a store-order page the profile may view also selects its store-order tab.
    // The busy overlay "loading" shows meanwhile; the task ends when it is hidden again, the page built.
    QCoro::Task<> moveToWidget(AppPage page) override;
    AppPage currentPage() const override;

    // The tap on a module entry: the store-order tab of its page (0 for a module outside the store
    // orders; a store-order module refreshes the in-process and shipped lists), then its page shown.
    void openModule(const UserAppDrawerMenuModel &module);

    // How long the overlay stays after a move (500 ms; tests shorten it).
    void setOverlayHold(std::chrono::milliseconds hold) { m_overlayHold = hold; }

private:
    ProviderContainer &m_run;
    std::chrono::milliseconds m_overlayHold{500};
};

extern const Provider<SelectedAppDrawerMenu> selectedAppDrawerMenuProvider;

// Whether the desktop frame shows its sidebar (true at first; the app bar's "Toggle menu" flips it).
class IsSidebarVisible : public StateNotifier<bool> {
public:
    IsSidebarVisible() : StateNotifier(true) {}
    void toggle() { setState(!state()); }
};

extern const Provider<IsSidebarVisible> isSidebarVisibleProvider;
