#pragma once

#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QFrame>

class QLabel;
class QVBoxLayout;

// The ordered-items card of the fulfillment order view: "Ordered Items (n)" over one product card per
// product of the order in the order-by-id state, redrawn with that state.
class OrderFulfillmentOrderViewProductList : public QFrame {
    Q_OBJECT
public:
    explicit OrderFulfillmentOrderViewProductList(QWidget *parent = nullptr);

private:
    void showState();

    Watch<BhgOrderView> m_view;
    QLabel *m_heading;
    QVBoxLayout *m_cards;
};
