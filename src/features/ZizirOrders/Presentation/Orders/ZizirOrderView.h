#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "widgets/OrderViewFrame.h"

// One order in full: summary, shipment, store, delivery address, contact persons and the ordered lines of
// the order held by the order-by-id state, once that holds the order it was opened for (a progress ring
// until then, "Order not found." when the state holds none). The widths count from the page's.
class ZizirOrderView : public OrderViewFrame {
    Q_OBJECT
public:
    explicit ZizirOrderView(BhgOrderModel order, QWidget *parent = nullptr);

private:
    void showState();

    qint64 m_orderId;
    Watch<BhgOrderView> m_view;
};
