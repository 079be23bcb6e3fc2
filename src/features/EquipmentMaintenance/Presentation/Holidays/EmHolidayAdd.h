#pragma once

#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

class FormDateField;
class FormTextField;
class QPlainTextEdit;

// The form that adds one holiday: a name (required), a date (today at first, chosen in a calendar from
// 2020-01-01 to 2100-01-01) and optional notes. A save reloads the run's holiday list and shows the page
// to return to (the holiday list); a refusal shows the server's message and keeps the entries.
class EmHolidayAdd : public QWidget {
    Q_OBJECT
public:
    explicit EmHolidayAdd(const Pages::EmHolidayAdd &page = {}, QWidget *parent = nullptr);

    QDate date() const;

private:
    QCoro::Task<> save();
    void showReturnPage() const;

    AppPage m_returnTo;
    FormDateField *m_date;
    FormTextField *m_name;
    QPlainTextEdit *m_notes;
};
