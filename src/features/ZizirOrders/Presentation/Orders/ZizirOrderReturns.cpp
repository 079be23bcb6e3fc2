/*
 * Lays out the order pages that show a fixed "No Items Found" text instead of a list.
 * OrderNoItemsPage builds everything in its constructor from a Setup, and the two derived pages
 * supply only names, texts and the kind of create-order bar. No state is watched, so nothing
 * changes after construction.
 */
#include "ZizirOrderReturns.h"

#include "BottomNavBarZizirOrders.h"
#include "CreateOrderBar.h"
#include "OrderCartButton.h"
#include "core/CCommon.h"
#include "widgets/AppBarSubPage.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

OrderNoItemsPage::OrderNoItemsPage(const Setup &setup, QWidget *parent) : QWidget(parent)
{
    setObjectName(setup.objectName);
    CCommon::autoHideLoadingModal(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Zizir Orders"), setup.subtitle, nullptr,
                                        {new OrderCartButton}, nullptr, this));
    // The right is checked once, at construction. Without it the strip isn't created and the
    // heading moves up under the app bar, with the spacing of 10 kept.
    if (CCommon::getUserProfileMenuAccessByMenuCode(QStringLiteral("ORM_ORDER_MANAGE_PAGE"),
                                                    QStringLiteral("ORM"))
            .canCreate())
        layout->addWidget(new CreateOrderBar(setup.bar, this));
    layout->addSpacing(10);
    auto *heading = new QLabel(setup.heading, this);
    heading->setObjectName(QStringLiteral("orderPageHeading"));
    heading->setStyleSheet(QStringLiteral("font-size: 20px; padding: 0 16px;"));
    layout->addWidget(heading);
    auto *line = new QFrame(this);
    line->setFixedHeight(1);
    line->setProperty("role", "divider");
    layout->addWidget(line);

    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    // Lets the label grow to the viewport, so its centred text sits in the middle of the free area
    // rather than in its top left corner.
    area->setWidgetResizable(true);
    // The bar stays visible even though the short label leaves nothing to scroll.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *none = new QLabel(QStringLiteral("No Items Found"));
    none->setObjectName(QStringLiteral("noItemsFound"));
    none->setAlignment(Qt::AlignCenter);
    none->setStyleSheet(QStringLiteral("font-size: 20px;"));
    // The label is made without a parent; setWidget() gives it to the scroll area, which deletes
    // it.
    area->setWidget(none);
    layout->addWidget(area, 1);
    layout->addWidget(new BottomNavBarZizirOrders({}, this));
}

ZizirOrderReturns::ZizirOrderReturns(QWidget *parent)
    : OrderNoItemsPage({.objectName = QStringLiteral("zizirOrderReturns"),
                        .subtitle = QStringLiteral("My Order List | Returns"),
                        .heading = QStringLiteral("My Returned Orders"),
                        .bar = BhgOrderSession::NewOrderBar::forStore},
                       parent)
{
}

// Differs from the returns page in its texts and in passing forStoreAtOnce to the strip, where
// returns passes forStore.
ZizirOrderCancellations::ZizirOrderCancellations(QWidget *parent)
    : OrderNoItemsPage({.objectName = QStringLiteral("zizirOrderCancellations"),
                        .subtitle = QStringLiteral("My Order List | Cancellation"),
                        .heading = QStringLiteral("My Cancelled Orders"),
                        .bar = BhgOrderSession::NewOrderBar::forStoreAtOnce},
                       parent)
{
}

#include "moc_ZizirOrderReturns.cpp"
