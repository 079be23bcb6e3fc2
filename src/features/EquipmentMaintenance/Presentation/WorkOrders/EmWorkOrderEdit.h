#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "features/EquipmentMaintenance/State/WorkOrderEditRules.h"

#include <QCoroTask>
#include <QWidget>

class FormDateField;
class FormTextField;
class QGridLayout;
class QScrollArea;
class ScheduleContextCard;
class WorkOrderEditors;

// A stored work order changed, of any request type: its place, details, dates, costs, resolution and
// procedure sections. A save sends the order with the changes under "Saving..." and shows the details of
// what was sent, which then return to the work-order list; a refusal shows the server's message with all
// input kept. The back arrow shows the details as opened, with their own return page. From 900 wide the
// details stand left of a 380-wide column of scheduling over resolution, the procedure under both.
class EmWorkOrderEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr int twoColumnsFrom = 900;
    static constexpr int sideColumnWidth = 380;

    explicit EmWorkOrderEdit(Pages::EmWorkOrderEdit page, QWidget *parent = nullptr);

    bool twoColumns() const { return m_twoColumns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ScheduleContextCard *_buildDetailsCard(const WorkOrderEditRules::Fields &initial);
    QWidget *_buildSchedulingCard(const WorkOrderEditRules::Fields &initial);
    QWidget *_buildResolutionCard(const WorkOrderEditRules::Fields &initial);
    QWidget *_buildSaveRow();
    void arrange(bool twoColumns);
    WorkOrderEditRules::Fields fields() const;
    bool validate();

    Pages::EmWorkOrderEdit m_page;
    Watch<WorkOrderUpdate> m_update;
    QList<EmPMSectionModel> m_sections;
    // The order as last sent, shown once saved.
    EMWorkOrderModel m_sent;
    bool m_twoColumns = false;
    QScrollArea *m_scroll = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_sideColumn = nullptr;
    ScheduleContextCard *m_details = nullptr;
    QWidget *m_procedure = nullptr;
    WorkOrderEditors *m_editors = nullptr;
    FormDateField *m_actualStart = nullptr;
    FormDateField *m_actualEnd = nullptr;
    FormTextField *m_actualCost = nullptr;
    FormTextField *m_closedBy = nullptr;
};
