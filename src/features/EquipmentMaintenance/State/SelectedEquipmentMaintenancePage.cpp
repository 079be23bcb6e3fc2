#include "SelectedEquipmentMaintenancePage.h"

#include "features/Home/State/PagesUtility.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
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
    if (index < 0 || index >= pages.size())
        return;
    Zone::spawn(m_run.read(selectedAppDrawerMenuProvider).moveToWidget(pages[index]));
    if (onTap)
        onTap(index);
    setState(index);
}
