#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The server setup form: the server address, the API path (shown, not editable) and "Connect", which
// stores both, checks the server and, when it accepts, emits `connected`.
class LoginSettingsForm : public QWidget {
    Q_OBJECT
public:
    LoginSettingsForm(const QString &address, const QString &path, QWidget *parent = nullptr);

    // Shows the fields' messages; true when both are valid.
    bool validate();

Q_SIGNALS:
    void connected();

private:
    void connectToServer();
    QCoro::Task<> checkAndContinue(QString address, QString path);

    bool m_interacted = false;
    QLineEdit *m_address;
    QLineEdit *m_path;
    QLabel *m_addressError;
    QLabel *m_pathError;
};
