#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QWidget>

class AppBarSubPage;
class QBoxLayout;
class QScrollArea;
class QStackedLayout;

// One order in full, pushed above the shell: summary, shipment, store, delivery address, contact persons
// and the ordered lines of the order held by the order-by-id state, once that holds the order it was
// opened for (a progress ring until then, "Order not found." when the state holds none). From a width of
// 768 the cards beside the lines (a 300 column, 360 from 1024); below, one column.
class ZizirOrderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 768;
    static constexpr int wideColumnFrom = 1024;

    explicit ZizirOrderView(BhgOrderModel order, QWidget *parent = nullptr);

    QString title() const;
    // Whether the content is on show (not the ring or the not-found text).
    bool showsContent() const;
    bool isSideBySide() const;
    // The left column's width, or 0 in one column.
    int leftColumnWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showState();
    void buildContent(const BhgOrderModel &order);
    void arrange();
    // The page's width decides the layout.
    int contentWidth() const;

    qint64 m_orderId;
    Watch<BhgOrderView> m_view;
    AppBarSubPage *m_bar = nullptr;
    QStackedLayout *m_states;
    QWidget *m_loading;
    QWidget *m_notFound;
    QScrollArea *m_scroll;
    QBoxLayout *m_columns = nullptr;
    QWidget *m_left = nullptr;
};
