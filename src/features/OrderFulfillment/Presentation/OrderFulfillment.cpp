/*
 * Puts one fulfillment form under the page's app bar and lets ResponsiveBuilder frame it. The form
 * is made once and each frame built by the callback takes it in, so its filters and rows survive a
 * change of width class, which reaches it through frameChanged.
 */
#include "OrderFulfillment.h"

#include "OrderFulfillmentResponsive.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/ResponsiveBuilder.h"

#include <QVBoxLayout>

OrderFulfillment::OrderFulfillment(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderFulfillmentPage"));
    m_form = new OrderFulfillmentResponsive;
    auto *builder = new ResponsiveBuilder(m_form, [](ScreenSize, QWidget *form) {
        auto *frame = new QWidget;
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
        return frame;
    });
    connect(builder, &ResponsiveBuilder::frameChanged, m_form,
            [form = m_form](ScreenSize size) { form->setScreenSize(size); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QString(), QStringLiteral("Order Fulfillment")));
    layout->addWidget(builder);
}

#include "moc_OrderFulfillment.cpp"
