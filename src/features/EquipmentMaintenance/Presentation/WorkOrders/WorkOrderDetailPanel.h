#pragma once

#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"

#include <QWidget>

#include <functional>

// The work order beside the list, as listed (nothing is read again): "Close",
// then in a scroll its number and status badge, its rows ("Location" and "Room" only when named, an empty
// issue as "—") and, with sections, "Maintenance Procedure" and the sections.
class WorkOrderDetailPanel : public QWidget {
    Q_OBJECT
public:
    WorkOrderDetailPanel(const EMWorkOrderModel &order, std::function<void()> onClose,
                         QWidget *parent = nullptr);
};
