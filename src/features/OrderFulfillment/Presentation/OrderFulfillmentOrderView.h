#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "widgets/PlaceholderPage.h"

// The fulfillment order view, pushed above the shell for a loaded order; a placeholder with the order's
// reference until the view itself is built.
class OrderFulfillmentOrderView : public PlaceholderPage {
    Q_OBJECT
public:
    explicit OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent = nullptr);

    const BhgOrderModel &order() const { return m_order; }

private:
    BhgOrderModel m_order;
};
