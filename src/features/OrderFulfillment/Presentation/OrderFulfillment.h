#pragma once

#include <QWidget>

class OrderFulfillmentResponsive;

// The Order Fulfillment page of the shell: one fulfillment form for the page's life in the frame of the
// current width class, told each new class.
class OrderFulfillment : public QWidget {
    Q_OBJECT
public:
    explicit OrderFulfillment(QWidget *parent = nullptr);

    OrderFulfillmentResponsive *form() const { return m_form; }

private:
    OrderFulfillmentResponsive *m_form;
};
