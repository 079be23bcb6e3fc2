#pragma once

#include "core/models/BaseResult.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"

#include <QCoroTask>
#include <QWidget>

class QScrollArea;
class ScheduleContextCard;
class WorkOrderEditors;

// A corrective, predictive or emergency work order entered by hand, at the place its opener fixed (or one
// chosen here). A save sends it under "Saving..." and shows the work-order list, whoever opened the form;
// a refusal shows the server's message with all input kept.
class EmWorkOrderCreate : public QWidget {
    Q_OBJECT
public:
    explicit EmWorkOrderCreate(const Pages::EmWorkOrderCreate &page, QWidget *parent = nullptr);

private:
    QWidget *_buildDetailsCard();
    QWidget *_buildSchedulingCard();
    QWidget *_buildSaveStrip();
    // Once the user has changed something, every change checks the whole form again.
    void edited();
    bool validate();

    Watch<WorkOrderAdd> m_add;
    ScheduleContextCard *m_context = nullptr;
    WorkOrderEditors *m_editors = nullptr;
    QScrollArea *m_scroll = nullptr;
};
