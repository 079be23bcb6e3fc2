#pragma once

#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"

#include <QWidget>

#include <functional>

class CurvedNavigationBar;

// The bottom bar of the equipment-maintenance pages: "Home", "WorkOrders", "Equipments", "Maintenance"
// (the first four pages of the module's page list). The active tab follows
// selectedEquipmentMaintenancePage; a tap shows its tab's page (see SelectedEquipmentMaintenancePage::tap)
// and tells `onTap`. Below a width of 700 it is compact.
class EMBottomNavbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int compactBelow = 700;
    // The bar's style hook: its sizes, compact or full.
    struct EMNavStyle {
        bool compact = false;
    };

    explicit EMBottomNavbar(std::function<void(int)> onTap = {}, QWidget *parent = nullptr);

    CurvedNavigationBar *bar() const { return m_bar; }
    EMNavStyle navStyle() const { return {.compact = width() < compactBelow}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStyle();

    std::function<void(int)> m_onTap;
    Watch<SelectedEquipmentMaintenancePage> m_selected;
    CurvedNavigationBar *m_bar;
};
