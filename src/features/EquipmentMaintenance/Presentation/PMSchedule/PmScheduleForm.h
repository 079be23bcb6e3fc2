#pragma once

#include "core/models/BaseResult.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormRules.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class AppBarSubPage;
class FormDateField;
class FormSave;
class PmRecurrenceCard;
class FormTextArea;
class FormTextField;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class ScheduleContextCard;

// The frame of the schedule create and edit forms: the app bar, a scrolling column at most 800 wide of the
// form's context card, "Schedule Info", the recurrence card, "Schedule Dates" and the procedure builder,
// the Save row and the module's bottom bar. A save checks the fields, sends the record under "Saving...",
// and on a refusal shows the server's message with all input kept.
class PmScheduleForm : public QWidget {
    Q_OBJECT
protected:
    struct Setup {
        QString objectName;
        QString caption;
        QString title;
        std::function<void()> back;
        ScheduleContextCard *context = nullptr;
        QLabel *saveRowText = nullptr;
        QString saveText;
        // The priorities offered: the four levels, and a stored one of none of them after them.
        QStringList priorities;
        PmScheduleFormRules::Fields initial;
    };

    explicit PmScheduleForm(QWidget *parent = nullptr);
    void build(Setup setup);

    AppBarSubPage *appBar() const { return m_appBar; }
    // The form's values, with the place chosen on the context card.
    PmScheduleFormRules::Fields fields() const;

    virtual bool validateContext() { return true; }
    virtual EmPMScheduleModel record(const PmScheduleFormRules::Fields &fields) = 0;
    // Must not touch the form after its co_await.
    virtual QCoro::Task<BaseResult> send(EmPMScheduleModel record) = 0;
    // After Status 1, with the record sent.
    virtual void saved(const EmPMScheduleModel &record) = 0;

private:
    QWidget *_buildInfoCard();
    QWidget *_buildDatesCard();
    void setEndDateOn(bool on);
    bool validate();

    Setup m_setup;
    PmRecurrenceState m_recurrence;
    QDateTime m_startDate;
    std::optional<QDateTime> m_endDate;
    bool m_hasEndDate = false;
    QList<EmPMSectionModel> m_sections;
    EmPMScheduleModel m_sent;
    AppBarSubPage *m_appBar = nullptr;
    FormSave *m_save = nullptr;
    PmRecurrenceCard *m_recurrenceCard = nullptr;
    QScrollArea *m_scroll = nullptr;
    FormTextField *_titleCtrl = nullptr;
    FormTextArea *_summaryCtrl = nullptr;
    QLabel *m_summaryError = nullptr;
    QComboBox *m_priority = nullptr;
    FormTextField *_durationCtrl = nullptr;
    FormDateField *m_startField = nullptr;
    FormDateField *m_endField = nullptr;
    QCheckBox *m_endSwitch = nullptr;
};
