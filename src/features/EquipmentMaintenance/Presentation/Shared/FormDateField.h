#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class QLabel;

// A date field of the schedule and work-order forms: the caption over an outlined button that shows the
// date as "yyyy-MM-dd" ("Not set" while it has none). A tap opens a picker from 2020 to 2100 on the date,
// or on today without one; a picked day is reported at 00:00, a dismissed picker changes nothing. The
// button carries the field's object name, its text "<name>_text".
class FormDateField : public QWidget {
    Q_OBJECT
public:
    FormDateField(const QString &objectName, const QString &label, const QString &icon,
                  QWidget *parent = nullptr);

    std::optional<QDateTime> date() const { return m_date; }
    void setDate(const std::optional<QDateTime> &date);

Q_SIGNALS:
    // A day the user picked, at midnight; the field already shows it.
    void picked(const QDateTime &date);

private:
    QCoro::Task<> pick();

    std::optional<QDateTime> m_date;
    QLabel *m_text;
};
