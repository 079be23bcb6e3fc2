/*
 * Supplies the shell's page list as state of the run, so that readers and watchers share one list.
 */
#include "PagesUtility.h"

#include "features/Home/Model/HomePages.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"

const Provider<PageListMainMenu> pageListMainMenuProvider{
    "pageListMainMenu", [](ProviderContainer &) { return std::make_unique<PageListMainMenu>(); },
    ProviderLifetime::KeepAlive};

// The order matters: SelectedAppDrawerMenu::update() selects position 0, so the home page must
// stay first.
PageListMainMenu::PageListMainMenu()
    : StateNotifier({AppPage::of<Pages::HomePage>(), AppPage::of<Pages::BarCodeScanPage>(),
                     AppPage::of<Pages::TagScannerPage>()})
{
}

const QList<AppPage> &PagesUtility::pageListMainMenu()
{
    return ProviderContainer::current().read(pageListMainMenuProvider).state();
}
