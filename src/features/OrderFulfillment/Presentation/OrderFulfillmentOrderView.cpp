#include "OrderFulfillmentOrderView.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/PlaceholderPage.h"

#include <QKeyEvent>
#include <QVBoxLayout>

OrderFulfillmentOrderView::OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent)
    : QWidget(parent), m_order(order)
{
    setObjectName(QStringLiteral("orderFulfillmentOrderView"));
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        new AppBarSubPage(QStringLiteral("Plant Orders"), order.referenceNumber, nullptr, {}, nullptr, this));
    column->addWidget(new PlaceholderPage(order.referenceNumber, this), 1);
}

void OrderFulfillmentOrderView::keyPressEvent(QKeyEvent *event)
{
    Navigator *navigator = AppNavigator::navigatorKey();
    if (event->key() == Qt::Key_Escape && navigator) {
        navigator->pop();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_OrderFulfillmentOrderView.cpp"
