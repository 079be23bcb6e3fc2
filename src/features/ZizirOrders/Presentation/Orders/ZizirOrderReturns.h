#pragma once

#include "features/ZizirOrders/State/BhgOrderSession.h"

#include <QWidget>

// A store-order page that lists nothing yet: its heading over "No Items Found", with the cart button, the
// create-order strip (for profiles that may create from the manage page) and the store-order bar. It asks
// the server for no orders.
class OrderNoItemsPage : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString objectName;
        QString subtitle;
        QString heading;
        BhgOrderSession::NewOrderBar bar;
    };

    explicit OrderNoItemsPage(const Setup &setup, QWidget *parent = nullptr);
};

// Its strip prepares the order, loads the store's details and opens the new-order page half a second later.
class ZizirOrderReturns : public OrderNoItemsPage {
    Q_OBJECT
public:
    explicit ZizirOrderReturns(QWidget *parent = nullptr);
};

// Its strip prepares the order and opens the new-order page at once.
class ZizirOrderCancellations : public OrderNoItemsPage {
    Q_OBJECT
public:
    explicit ZizirOrderCancellations(QWidget *parent = nullptr);
};
