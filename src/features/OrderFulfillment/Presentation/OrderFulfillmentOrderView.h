#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QWidget>

class AppBarSubPage;
class OrderAssignmentButton;
class OrderFulfillmentOrderViewProductList;
class OrderSessionWidget;
class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedLayout;

// The fulfillment order view, pushed above the shell for a loaded order. Everything it shows comes from the
// order-by-id state and is redrawn with it: the summary card, "Shipment Details", "Zizir Information",
// "Delivery Address", "Activity Log" and the ordered items, with "Close" and, for the assignee alone,
// "Order Complete" below. From a body of 768 the cards stand in a column beside the items (300 wide, 360
// from 1024); below, the items come first and the cards under them. Esc leads back.
class OrderFulfillmentOrderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 768;
    static constexpr int wideColumnFrom = 1024;
    static constexpr int bodyMargin = 16;

    explicit OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent = nullptr);

    const BhgOrderModel &order() const { return m_order; }
    QString title() const;
    bool showsContent() const;
    bool isSideBySide() const;
    // The card column's width, or 0 when stacked.
    int leftColumnWidth() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showState();
    void buildContent(const BhgOrderModel &order);
    void arrange();

    BhgOrderModel m_order;
    Watch<BhgOrderView> m_view;
    AppBarSubPage *m_bar;
    QHBoxLayout *m_barChip;
    QStackedLayout *m_states;
    QWidget *m_loading;
    QScrollArea *m_scroll;
    QBoxLayout *m_columns = nullptr;
    QWidget *m_left = nullptr;
    OrderFulfillmentOrderViewProductList *m_products;
    OrderAssignmentButton *m_assignment;
    OrderSessionWidget *m_log;
    QWidget *m_bottomBar;
    QPushButton *m_complete;
};
