#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QWidget>

// One work order on a page of its own: "Equipment Maintenance" over its number, Edit and Delete as the
// user's rights on this work order allow, its body and the module's bottom bar.
class EmWorkOrderView : public QWidget {
    Q_OBJECT
public:
    explicit EmWorkOrderView(Pages::EmWorkOrderView page, QWidget *parent = nullptr);
};
