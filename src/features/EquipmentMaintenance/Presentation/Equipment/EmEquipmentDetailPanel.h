#pragma once

#include "core/navigation/AppPage.h"
#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class QTabWidget;

// One piece of equipment in full: the action row (only with the edit right; "Close" when embedded with a
// close action, else "Back"; "Delete" also needs the delete right), its pictures, details and
// specifications, and the tabs "Work Orders", "Schedule" and "Parts". The tabs read the record's work
// orders and schedules while the panel lives.
class EmEquipmentDetailPanel : public QWidget {
    Q_OBJECT
public:
    EmEquipmentDetailPanel(EmEquipmentModel equipment, AppPage returnTo, std::function<void()> onClose,
                           bool embedded, QWidget *parent = nullptr);

    const EmEquipmentModel &equipment() const { return m_equipment; }
    QTabWidget *tabs() const { return m_tabs; }

private:
    QWidget *actionRow(bool canDelete);
    QWidget *content();
    void openWorkOrder();
    void confirmDelete();
    QCoro::Task<> deleteEquipment();

    EmEquipmentModel m_equipment;
    AppPage m_returnTo;
    std::function<void()> m_onClose;
    bool m_embedded;
    QTabWidget *m_tabs = nullptr;
};
