#pragma once

#include "features/EquipmentMaintenance/Model/EmPlace.h"
#include "features/EquipmentMaintenance/State/WorkOrderFormRules.h"

#include <QObject>
#include <QStringList>

class FormDateField;
class FormTextArea;
class FormTextField;
class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

// The editors of the fields both work-order forms hold, filled from those fields and read back into them.
// Each form lays them out in its own cards; until then they have no parent. A shown issue error follows
// the text; every change the user makes to a text is reported by edited().
class WorkOrderEditors : public QObject {
    Q_OBJECT
public:
    // What the two forms offer and show differently.
    struct Look {
        QStringList requestTypes;
        QStringList priorities;
        QStringList statuses;
        QString issueIcon;
        QString scheduledStartIcon;
        QString followUpName;
    };

    WorkOrderEditors(const Look &look, const WorkOrderFormRules::OrderFields &initial, QObject *parent);

    // The drop-downs, each under its caption; the combos alone.
    QWidget *requestTypeChoice() const { return m_requestTypeChoice; }
    QWidget *priorityChoice() const { return m_priorityChoice; }
    QWidget *statusChoice() const { return m_statusChoice; }
    QComboBox *requestType() const { return m_requestType; }
    FormTextArea *issue() const { return m_issue; }
    QLabel *issueError() const { return m_issueError; }
    FormTextArea *rootCause() const { return m_rootCause; }
    FormTextArea *correctiveAction() const { return m_correctiveAction; }
    FormTextField *requestedBy() const { return m_requestedBy; }
    FormTextField *assignedTo() const { return m_assignedTo; }
    FormDateField *scheduledStart() const { return m_scheduledStart; }
    FormTextField *estimatedCost() const { return m_estimatedCost; }
    FormTextField *downtime() const { return m_downtime; }
    QCheckBox *followUp() const { return m_followUp; }

    // The fields as shown, at `place`. A scheduled start with no date keeps the one the editors opened on.
    WorkOrderFormRules::OrderFields read(const EmPlace &place) const;
    // Checks the issue, the people and the numbers, showing each failure; true when all pass.
    bool validate();

Q_SIGNALS:
    void edited();

private:
    QDateTime m_openedStart;
    QComboBox *m_requestType;
    QComboBox *m_priority;
    QComboBox *m_status;
    QWidget *m_requestTypeChoice;
    QWidget *m_priorityChoice;
    QWidget *m_statusChoice;
    FormTextArea *m_issue;
    QLabel *m_issueError;
    FormTextArea *m_rootCause;
    FormTextArea *m_correctiveAction;
    FormTextField *m_requestedBy;
    FormTextField *m_assignedTo;
    FormDateField *m_scheduledStart;
    FormTextField *m_estimatedCost;
    FormTextField *m_downtime;
    QCheckBox *m_followUp;
};
