#pragma once

#include <QLabel>

class UserHub;

// The user hub in the shell's title row: connects the signed-in user to the hub when it first appears and
// shows whether the connection stands; its tooltip is the newest part of its own message log. With no hub
// configured it stays hidden.
class WsUserHub : public QLabel {
    Q_OBJECT
public:
    explicit WsUserHub(QWidget *parent = nullptr);

    const UserHub &hub() const { return *m_hub; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void redraw();

    UserHub *m_hub;
};
