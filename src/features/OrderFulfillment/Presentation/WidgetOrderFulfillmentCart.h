#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <QCoroTask>
#include <QFrame>

class ResponsiveBuilder;

// One ordered product on the fulfillment order view: its pack, the ordered quantity, the rows of its build
// list with a warning when they do not add up, and "Build List" for the order's assignee. Stacked below
// 900 wide, one band from there. It reads the held order when built and keeps nothing.
class WidgetOrderFulfillmentCart : public QFrame {
    Q_OBJECT
public:
    static constexpr int wideFrom = 900;

    explicit WidgetOrderFulfillmentCart(const BHGZizirProductModel &product, QWidget *parent = nullptr);

    bool isWide() const;

private:
    QWidget *frameFor(bool wide, QWidget *table);
    QWidget *buildListButton();
    QCoro::Task<> openBuildList();

    BHGZizirProductModel m_line;
    QString m_warning;
    bool m_hasRows;
    bool m_mine;
    ResponsiveBuilder *m_builder;
};
