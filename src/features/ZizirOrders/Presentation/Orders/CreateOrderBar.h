#pragma once

#include "features/ZizirOrders/State/BhgOrderSession.h"

#include <QFrame>

class QPushButton;

// The strip above an order list with its one button, "Create New Order" or "Continue My Order" by the
// unfinished order; a press prepares the order for its kind of bar and then shows the new-order page.
class CreateOrderBar : public QFrame {
    Q_OBJECT
public:
    explicit CreateOrderBar(BhgOrderSession::NewOrderBar kind, QWidget *parent = nullptr);

    QPushButton *button() const { return m_button; }

private:
    QCoro::Task<> press();

    BhgOrderSession::NewOrderBar m_kind;
    Watch<BhgOrderSession> m_session;
    QPushButton *m_button;
};
