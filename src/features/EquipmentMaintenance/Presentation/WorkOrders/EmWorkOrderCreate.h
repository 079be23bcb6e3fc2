#pragma once

#include "core/models/BaseResult.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "features/EquipmentMaintenance/State/WorkOrderFormRules.h"

#include <QCoroTask>
#include <QWidget>

class FormDateField;
class FormTextArea;
class FormTextField;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class ScheduleContextCard;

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
    WorkOrderFormRules::NewOrderFields fields() const;
    QCoro::Task<> _save();

    Watch<WorkOrderAdd> m_add;
    ScheduleContextCard *m_context = nullptr;
    QComboBox *m_requestType = nullptr;
    QComboBox *m_priority = nullptr;
    QComboBox *m_status = nullptr;
    FormTextArea *m_issue = nullptr;
    QLabel *m_issueError = nullptr;
    FormTextArea *m_rootCause = nullptr;
    FormTextArea *m_correctiveAction = nullptr;
    FormTextField *m_requestedBy = nullptr;
    FormTextField *m_assignedTo = nullptr;
    FormDateField *m_scheduledStart = nullptr;
    FormTextField *m_estimatedCost = nullptr;
    FormTextField *m_downtime = nullptr;
    QCheckBox *m_followUp = nullptr;
    QScrollArea *m_scroll = nullptr;
};
