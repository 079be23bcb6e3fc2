#pragma once

#include <QCoroTask>
#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;

// A date picker above a page: a month calendar that offers only the dates from `first` to `last`, with
// "Cancel" and "OK". Activating a date (double click, Enter) chooses it as "OK" does. A picker given a
// `selectable` rule greys out the other days and refuses them.
class CalendarDialog : public QDialog {
    Q_OBJECT
public:
    struct Options {
        // None: every date within the bounds.
        std::function<bool(QDate)> selectable;
        // A line under the calendar; none shows "Select a date".
        QString helpText;
    };

    // Opens the picker on `initial` (moved into the bounds) and returns the chosen date once it closes;
    // none when it was cancelled. With a rule, an initial date it refuses opens the picker on `first`.
    static QCoro::Task<std::optional<QDate>> pick(QWidget *context, QDate initial, QDate first, QDate last,
                                                  Options options = {});

    CalendarDialog(QWidget *context, QDate initial, QDate first, QDate last, Options options = {});

    QCalendarWidget *calendar() const { return m_calendar; }
    bool isSelectable(QDate date) const;

private:
    // Greys the refused days of the month on show and enables "OK" only on a day that can be chosen.
    void markMonth(int year, int month);
    void acceptIfSelectable();

    Options m_options;
    QCalendarWidget *m_calendar;
    QPushButton *m_ok;
};
