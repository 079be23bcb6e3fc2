#pragma once

#include "core/models/BaseResult.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

class FormTextArea;
class FormTextField;
class QCheckBox;
class QLabel;
class QScrollArea;

// The Maintenance tab: one card that records a new work order (number, equipment id, issue, assignee,
// scheduled start, estimated cost, downtime, follow-up). A save shows the equipment list; a refusal shows
// the server's message and keeps the entries. Without the create right for work orders the page is a
// NoAccessView.
class EMMaintenanceSchedule : public QWidget {
    Q_OBJECT
public:
    explicit EMMaintenanceSchedule(QWidget *parent = nullptr);

private:
    QWidget *buildForm();
    QWidget *buildStartTile();
    QCoro::Task<> pickStart();
    bool validate();
    // Sends the work order; touches nothing of the page after the reply.
    QCoro::Task<BaseResult> _submitForm();

    QDateTime _scheduledStart;
    QScrollArea *m_scroll = nullptr;
    FormTextField *_woNumberController = nullptr;
    FormTextField *_equipmentIdController = nullptr;
    FormTextArea *_issueDescController = nullptr;
    QLabel *m_issueError = nullptr;
    FormTextField *_assignedToController = nullptr;
    QLabel *m_startText = nullptr;
    FormTextField *_estCostController = nullptr;
    FormTextField *_downtimeController = nullptr;
    QCheckBox *m_followUp = nullptr;
};
