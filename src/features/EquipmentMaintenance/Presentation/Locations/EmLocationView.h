#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryRecordView.h"

class EmLocationDetailPanel;

// One location on a page of its own: "View Location | <name>" over its detail panel. Without a location
// the page is empty.
class EmLocationView : public RegistryRecordView {
    Q_OBJECT
public:
    explicit EmLocationView(const Pages::EmLocationView &page, QWidget *parent = nullptr);

    EmLocationDetailPanel *panel() const { return m_panel; }

private:
    EmLocationDetailPanel *m_panel = nullptr;
};
