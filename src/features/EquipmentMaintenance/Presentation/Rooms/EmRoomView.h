#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QWidget>

class EmRoomDetailPanel;

// One room on a page of its own: "Equipment Maintenance" / "View Room | <name>" over the detail panel (not
// embedded, so its first action is "Back").
class EmRoomView : public QWidget {
    Q_OBJECT
public:
    explicit EmRoomView(const Pages::EmRoomView &page, QWidget *parent = nullptr);

    EmRoomDetailPanel *panel() const { return m_panel; }

private:
    EmRoomDetailPanel *m_panel;
};
