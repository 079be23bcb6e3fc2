/*
 * Holds the active tab's position and opens pages on a tap. selectPageOf() only records a page
 * that has already started, while tap() also asks the shell to move.
 */
#include "SelectedEquipmentMaintenancePage.h"

#include "EquipmentMaintenanceMenus.h"
#include "core/navigation/Shell.h"
#include "lib/zone/Zone.h"

const Provider<SelectedEquipmentMaintenancePage> selectedEquipmentMaintenancePage{
    "selectedEquipmentMaintenancePage",
    [](ProviderContainer &run) { return std::make_unique<SelectedEquipmentMaintenancePage>(run); },
    ProviderLifetime::KeepAlive};

void SelectedEquipmentMaintenancePage::selectPageOf(const AppPage &page)
{
    const int position = indexOfType(PagesUtility::pagesListEquipmentMaintenance(), page);
    if (position >= 0)
        setState(position);
}

void SelectedEquipmentMaintenancePage::tap(int index, const std::function<void(int)> &onTap)
{
    const QList<AppPage> pages = PagesUtility::pagesListEquipmentMaintenance();
    // With four pages, indexes 0 to 3 pass; others change nothing and skip the callback.
    if (index < 0 || index >= pages.size())
        return;
    // Without a shell there is no move, but the callback and the new position still follow.
    if (Shell *shell = m_run.read(shellKeyProvider).get())
        Zone::spawn(shell->moveToWidget(pages[index]));
    if (onTap)
        onTap(index);
    setState(index);
}
