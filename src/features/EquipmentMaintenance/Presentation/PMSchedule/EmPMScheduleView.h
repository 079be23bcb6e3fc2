#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QWidget>

// One schedule on a page of its own: "Preventive Maintenance" / "Schedule Details" with a back control to
// the page it was opened from, Edit and Delete as the user's rights on this schedule allow, over the
// schedule's body.
class EmPMScheduleView : public QWidget {
    Q_OBJECT
public:
    explicit EmPMScheduleView(Pages::EmPMScheduleView page, QWidget *parent = nullptr);
};
