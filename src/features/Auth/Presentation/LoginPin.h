#pragma once

#include <QWidget>

class ResponsiveBuilder;

// The second step of sign-in, pushed above the sign-in page with the employee ID typed there. It keeps
// the PIN typed so far for its whole life, across layout changes.
class LoginPin : public QWidget {
    Q_OBJECT
public:
    explicit LoginPin(const QString &employeeId, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *wire(QWidget *layout);

    QString m_employeeId;
    QString m_pin;
    ResponsiveBuilder *m_body;
};
