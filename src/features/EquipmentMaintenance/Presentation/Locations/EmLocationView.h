#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QWidget>

class EmLocationDetailPanel;

// One location on a page of its own: "Equipment Maintenance" / "View Location | <name>" over the detail
// panel (not embedded, so its first action is "Back"). Without a location the page is empty.
class EmLocationView : public QWidget {
    Q_OBJECT
public:
    explicit EmLocationView(const Pages::EmLocationView &page, QWidget *parent = nullptr);

    EmLocationDetailPanel *panel() const { return m_panel; }

private:
    EmLocationDetailPanel *m_panel = nullptr;
};
