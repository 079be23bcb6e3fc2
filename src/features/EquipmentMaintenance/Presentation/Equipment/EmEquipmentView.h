#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QWidget>

class EmEquipmentDetailPanel;

// One piece of equipment on a page of its own: "Equipment Maintenance" / "View Equipment" over the
// detail panel (not embedded, so its first action is "Back").
class EmEquipmentView : public QWidget {
    Q_OBJECT
public:
    explicit EmEquipmentView(const Pages::EmEquipmentView &page, QWidget *parent = nullptr);

    EmEquipmentDetailPanel *panel() const { return m_panel; }

private:
    EmEquipmentDetailPanel *m_panel;
};
