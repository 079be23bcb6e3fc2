#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <QWidget>

#include <functional>

class QScrollArea;

// The side panel of the order list: a strip with "Close" and "View Full" over a scrolling summary of the
// order (reference and status, customer, item and pick-up chips, "Order Details"). A different order gets
// a new panel.
class OrderDetailPanel : public QWidget {
    Q_OBJECT
public:
    OrderDetailPanel(BhgOrderModel order, std::function<void()> onClose, std::function<void()> onViewFull,
                     QWidget *parent = nullptr);

    const BhgOrderModel &order() const { return m_order; }
    QScrollArea *body() const { return m_body; }

private:
    BhgOrderModel m_order;
    QScrollArea *m_body;
};
