#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryRecordView.h"

class EmEquipmentDetailPanel;

// One piece of equipment on a page of its own: "View Equipment" over its detail panel, the equipment
// tabs below.
class EmEquipmentView : public RegistryRecordView {
    Q_OBJECT
public:
    explicit EmEquipmentView(const Pages::EmEquipmentView &page, QWidget *parent = nullptr);

    EmEquipmentDetailPanel *panel() const { return m_panel; }

private:
    EmEquipmentDetailPanel *m_panel;
};
