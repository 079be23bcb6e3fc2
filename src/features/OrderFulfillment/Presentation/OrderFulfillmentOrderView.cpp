#include "OrderFulfillmentOrderView.h"

OrderFulfillmentOrderView::OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent)
    : PlaceholderPage(order.referenceNumber, parent), m_order(order)
{
    setObjectName(QStringLiteral("orderFulfillmentOrderView"));
}

#include "moc_OrderFulfillmentOrderView.cpp"
