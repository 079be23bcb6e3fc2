#pragma once

#include "core/navigation/AppPage.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <functional>

// The active tab of the equipment-maintenance bottom bar, as a position in
// PagesUtility::pagesListEquipmentMaintenance(). It lives for the whole run; the module's home page and
// the equipment list set it when they start, the bar when it is tapped.
class SelectedEquipmentMaintenancePage : public StateNotifier<int> {
public:
    explicit SelectedEquipmentMaintenancePage(ProviderContainer &run) : m_run(run) {}

    // A page starts: the tab becomes its position in the module's page list (unchanged when it has none).
    void selectPageOf(const AppPage &page);
    // A tap on tab `index`: page `index` of a fresh page list is handed to the shell (not awaited), then
    // `onTap` is told, then the tab becomes active. The active tab shows its page again.
    void tap(int index, const std::function<void(int)> &onTap);

private:
    ProviderContainer &m_run;
};

extern const Provider<SelectedEquipmentMaintenancePage> selectedEquipmentMaintenancePage;
