#pragma once

#include <QCoroTask>
#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;

// A date picker above a page: a month calendar that offers only the dates from `first` to `last`, with
// "Cancel" and "OK". Activating a date (double click, Enter) chooses it as "OK" does.
class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the picker on `initial` (moved into the bounds) and returns the chosen date once it closes;
    // none when it was cancelled.
    static QCoro::Task<std::optional<QDate>> pick(QWidget *context, QDate initial, QDate first, QDate last);

    CalendarDialog(QWidget *context, QDate initial, QDate first, QDate last);

    QCalendarWidget *calendar() const { return m_calendar; }

private:
    QCalendarWidget *m_calendar;
};
