#pragma once

#include "core/navigation/AppPage.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>

// Which pages exist, per module and for the shell, in order. Building a list makes page values only:
// nothing is shown or loaded until the shell shows a page. Each module keeps its own list in its feature
// (pagesListZizirOrders, pagesListEquipmentMaintenance, ...); the shell's own list is here.
namespace PagesUtility {

// The shell's page list: home, hardware scanner, tag scanner at first; it only grows (see
// SelectedAppDrawerMenu::moveToWidget).
const QList<AppPage> &pageListMainMenu();

} // namespace PagesUtility

// The shell's page list of the run (never reset at sign-out).
class PageListMainMenu : public StateNotifier<QList<AppPage>> {
public:
    PageListMainMenu();
};

extern const Provider<PageListMainMenu> pageListMainMenuProvider;
