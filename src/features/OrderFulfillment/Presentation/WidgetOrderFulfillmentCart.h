#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <QFrame>

// One ordered product on the fulfillment order view: its name and the ordered quantity with its unit.
class WidgetOrderFulfillmentCart : public QFrame {
    Q_OBJECT
public:
    explicit WidgetOrderFulfillmentCart(const BHGZizirProductModel &product, QWidget *parent = nullptr);
};
