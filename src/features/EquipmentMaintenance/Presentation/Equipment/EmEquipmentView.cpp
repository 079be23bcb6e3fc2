/*
 * Shows the detail panel as a page of its own, not embedded and with no close action, so its
 * action row offers "Back", leading to the given return page or else to the register.
 */
#include "EmEquipmentView.h"

#include "EmEquipmentDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"

EmEquipmentView::EmEquipmentView(const Pages::EmEquipmentView &page, QWidget *parent)
    : RegistryRecordView(QStringLiteral("emEquipmentView"), parent),
      m_panel(new EmEquipmentDetailPanel(
          page.equipment, page.returnPage.value_or(AppPage::of<Pages::EMEquipments>()), {}, false))
{
    // The tab that was active stays marked.
    showRecord(QStringLiteral("View Equipment"), m_panel, new EMBottomNavbar({}, nullptr));
}

#include "moc_EmEquipmentView.cpp"
