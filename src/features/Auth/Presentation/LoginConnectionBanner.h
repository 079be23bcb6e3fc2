#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;

// The strip across the top of the sign-in page that reports the server check: "Verifying server
// connection…" while it runs, nothing once it answered, "Unable to reach server." with "Settings" when not.
class LoginConnectionBanner : public QWidget {
    Q_OBJECT
public:
    enum class ConnStatus { checking, ok, error };

    explicit LoginConnectionBanner(QWidget *parent = nullptr);

    ConnStatus status() const { return m_status; }
    void setStatus(ConnStatus status);

Q_SIGNALS:
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ConnStatus m_status = ConnStatus::checking;
    QWidget *m_checking;
    QWidget *m_error;
};
