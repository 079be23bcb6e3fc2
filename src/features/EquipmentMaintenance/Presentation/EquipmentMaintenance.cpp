/*
 * Fills a scrolling grid with one card per menu entry, each of which opens its entry's page
 * through the shell. The entries are put together once, in the constructor, with the way back to
 * the main menu ahead of the module's own list. The constructor also selects this page in the
 * shared state of the module.
 */
#include "EquipmentMaintenance.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/navigation/ShellPages.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/EquipmentMaintenanceMenus.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"
#include "widgets/BHGMenuCardItem.h"
#include "widgets/MenuCardGrid.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr MenuCardGrid::Metrics cardMetrics{.maxCardWidth = 160, .spacing = 10, .cardHeight = 140};

QList<UserAppDrawerMenuModel> homeEntries()
{
    QList<UserAppDrawerMenuModel> entries{{.menuCode = QStringLiteral("Home"),
                                           .title = QStringLiteral("Main Menu"),
                                           .icon = QStringLiteral("home"),
                                           .page = AppPage::of<Pages::HomePage>()}};
    entries << AppDrawerMenus::subListEquipmentMainteanance();
    return entries;
}

} // namespace

EquipmentMaintenance::EquipmentMaintenance(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("equipmentMaintenance"));
    // Done in the constructor, so each new instance of the page selects itself again, whichever
    // page was selected before.
    ProviderContainer::current()
        .read(selectedEquipmentMaintenancePage)
        .selectPageOf(AppPage::of<Pages::EquipmentMaintenance>());

    auto *grid = new MenuCardGrid(cardMetrics);
    grid->setObjectName(QStringLiteral("emHomeCards"));
    for (const UserAppDrawerMenuModel &entry : homeEntries()) {
        // The page is copied into the click handler, because the list of entries is a temporary
        // that is gone once the loop ends.
        grid->addCard(new BHGMenuCardItem(entry, [page = entry.page] { AppShell::show(page); }));
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid->inScrollArea(16));
    CCommon::autoHideLoadingModal(this);
}

#include "moc_EquipmentMaintenance.cpp"
