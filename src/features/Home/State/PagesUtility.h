#pragma once

#include "core/navigation/AppPage.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>

// Which pages exist, per module and for the shell, in order. Building a list makes page values only:
// nothing is shown or loaded until the shell shows a page. The rights-dependent lists follow the profile
// signed in at the time of the call (none when nobody is signed in).
class PagesUtility {
public:
    PagesUtility() = delete;

    // The shell's page list: home, hardware scanner, tag scanner at first; it only grows (see
    // SelectedAppDrawerMenu::moveToWidget).
    static const QList<AppPage> &pageListMainMenu();

    // The store-order pages the profile may view; a page's position is its tab in the store-order bar.
    static QList<AppPage> pagesListZizirOrders();
    // The Ordering module: the store-order pages, then the new-order and product-search pages, always.
    static QList<AppPage> pagesListZizirOrdering();
    // The fourteen equipment-maintenance pages; positions are the tabs of its bottom bar.
    static QList<AppPage> pagesListEquipmentMaintenance();
    static QList<AppPage> pagesListOrderFullfillment();
    static QList<AppPage> pagesListManageClients();
};

// The shell's page list of the run (never reset at sign-out).
class PageListMainMenu : public StateNotifier<QList<AppPage>> {
public:
    PageListMainMenu();
};

extern const Provider<PageListMainMenu> pageListMainMenuProvider;
