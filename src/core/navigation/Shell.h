#pragma once

#include "AppPage.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/RunSlot.h"

#include <QCoroTask>

// What features ask of the signed-in shell, as `Navigator` is for routes: show a page value, and tell which
// page is on show. Home's page switch answers, and the root window registers it with the run, so a feature
// opens another feature's page by its value without including Home.
class Shell {
public:
    virtual ~Shell() = default;

    // Shows `page` in the shell; a page of its exact type that the shell holds gives way to it. The task
    // ends once the busy overlay of the move is hidden again.
    virtual QCoro::Task<> moveToWidget(AppPage page) = 0;
    // The page on show; no page before the shell shows one.
    virtual AppPage currentPage() const = 0;
};

using ShellKey = RunSlot<Shell>;

extern const Provider<ShellKey> shellKeyProvider;

namespace AppShell {

// The run's shell; null while none is registered.
Shell *shell();
// Shows `page` in the run's shell, for a screen's buttons: nothing waits for it.
void show(AppPage page);

} // namespace AppShell
