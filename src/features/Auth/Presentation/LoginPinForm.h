#pragma once

#include <QWidget>

class PinCodeField;
class QLabel;
class QPushButton;

// The PIN entry: four cells, "Incorrect PIN" only after a check that failed, and "Clear PIN". The fourth
// character starts the sign-in under the busy overlay; `signedIn` tells the page it succeeded.
class LoginPinForm : public QWidget {
    Q_OBJECT
public:
    explicit LoginPinForm(const QString &employeeId, QWidget *parent = nullptr);

    QString pin() const;
    bool verified() const { return m_verified; }
    // Shows the validator's message under the cells; true when there is none.
    bool validate();

Q_SIGNALS:
    void signedIn();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onPinChanged(const QString &pin);
    QCoro::Task<> verify(QString pin);
    void clearPin();

    QString m_employeeId;
    bool m_verified = false;
    bool m_shown = false;
    PinCodeField *m_field;
    QLabel *m_error;
    QPushButton *m_clear;
};
