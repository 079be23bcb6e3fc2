/*
 * Looks up the run's registered shell in the current container and starts page moves on it.
 */
#include "Shell.h"

#include "lib/zone/Zone.h"

const Provider<ShellKey> shellKeyProvider{"shellKey",
                                          [](ProviderContainer &) { return std::make_unique<ShellKey>(); },
                                          ProviderLifetime::KeepAlive};

namespace AppShell {

Shell *shell()
{
    return ProviderContainer::current().read(shellKeyProvider).get();
}

void show(AppPage page)
{
    // With no shell registered the request is dropped, not kept for later.
    if (Shell *registered = shell())
        Zone::spawn(registered->moveToWidget(std::move(page)));
}

} // namespace AppShell
