#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <QWidget>

// The fulfillment order view, pushed above the shell for a loaded order: the "Plant Orders" bar with the
// order's reference and a way back (its back button or Esc) over a placeholder until the view is built.
class OrderFulfillmentOrderView : public QWidget {
    Q_OBJECT
public:
    explicit OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent = nullptr);

    const BhgOrderModel &order() const { return m_order; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    BhgOrderModel m_order;
};
