#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class QLabel;

// A date field of the maintenance forms: the caption over an outlined button that shows the date as
// "yyyy-MM-dd" unless told otherwise ("Not set" while it has none). A tap opens a picker from 2020 to 2100
// on the date, or on today without one; a picked day is reported at 00:00, a dismissed picker changes
// nothing. The button carries the field's object name, its text "<name>_text" unless named otherwise.
class FormDateField : public QWidget {
    Q_OBJECT
public:
    // What a form may show differently; the defaults are the schedule and work-order forms'.
    struct Look {
        QString icon;                                        // before the date
        QString pickIcon = QStringLiteral("calendar_today"); // after it, in the primary colour
        int captionSize = 13;
        QString textName; // the date text's object name
        QString (*dateText)(const QDate &) = nullptr;
    };

    FormDateField(const QString &objectName, const QString &label, const QString &icon,
                  QWidget *parent = nullptr);
    FormDateField(const QString &objectName, const QString &label, const Look &look,
                  QWidget *parent = nullptr);

    std::optional<QDateTime> date() const { return m_date; }
    void setDate(const std::optional<QDateTime> &date);

Q_SIGNALS:
    // A day the user picked, at midnight; the field already shows it.
    void picked(const QDateTime &date);

private:
    QCoro::Task<> pick();

    std::optional<QDateTime> m_date;
    QString (*m_dateText)(const QDate &);
    QLabel *m_text;
};
