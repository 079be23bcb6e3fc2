#pragma once

#include <QCoroTask>

class QWidget;

// The sheets in which the order's customer, address and contact are typed by hand. Each is filled from the
// unfinished order when it opens and, on a valid "Save", writes its one record into the order and closes;
// closing it otherwise keeps nothing. A save while the order is still loading keeps the sheet open.
class OrderInfoForms {
public:
    // Each returns once its sheet has closed.
    static QCoro::Task<> showCustomerInfo(QWidget *context);
    static QCoro::Task<> showAddressInfo(QWidget *context);
    static QCoro::Task<> showContactInfo(QWidget *context);
};
