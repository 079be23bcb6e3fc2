#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

#include "widgets/OrderViewFrame.h"

class OrderAssignmentButton;
class OrderFulfillmentOrderViewProductList;
class OrderSessionWidget;
class QPushButton;

// The fulfillment order view, pushed above the shell for a loaded order. Everything it shows comes from the
// order-by-id state and is redrawn with it: the summary card, "Shipment Details", "Zizir Information",
// "Delivery Address", "Activity Log" and the ordered items, with "Close" and, for the assignee alone,
// "Order Complete" below. The widths count from the body inside its margins; in one column the items come
// first.
class OrderFulfillmentOrderView : public OrderViewFrame {
    Q_OBJECT
public:
    explicit OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent = nullptr);

    const BhgOrderModel &order() const { return m_order; }

private:
    void showState();

    BhgOrderModel m_order;
    Watch<BhgOrderView> m_view;
    OrderFulfillmentOrderViewProductList *m_products;
    OrderAssignmentButton *m_assignment;
    OrderSessionWidget *m_log;
    QWidget *m_bottomBar;
    QPushButton *m_complete;
};
