#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryRecordView.h"

class EmRoomDetailPanel;

// One room on a page of its own: "View Room | <name>" over its detail panel.
class EmRoomView : public RegistryRecordView {
    Q_OBJECT
public:
    explicit EmRoomView(const Pages::EmRoomView &page, QWidget *parent = nullptr);

    EmRoomDetailPanel *panel() const { return m_panel; }

private:
    EmRoomDetailPanel *m_panel;
};
