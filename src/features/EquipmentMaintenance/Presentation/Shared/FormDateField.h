#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class QLabel;

// A date of a maintenance form: the caption over an outlined button that shows the day as "yyyy-MM-dd",
// or "Not set" without one. A tap opens the picker (2020 to 2100) on the day or, without one, on today;
// a picked day becomes that day at 00:00, a dismissed picker changes nothing. The button carries the
// field's object name, its text "<name>_text".
class FormDateField : public QWidget {
    Q_OBJECT
public:
    FormDateField(const QString &objectName, const QString &caption, const QString &icon,
                  const std::optional<QDateTime> &value, QWidget *parent = nullptr);

    const std::optional<QDateTime> &value() const { return m_value; }
    void setValue(const std::optional<QDateTime> &value);

Q_SIGNALS:
    void picked(const QDateTime &value);

private:
    QCoro::Task<> pick();

    std::optional<QDateTime> m_value;
    QLabel *m_text;
};
