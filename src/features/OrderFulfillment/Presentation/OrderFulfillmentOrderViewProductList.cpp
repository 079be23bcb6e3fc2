/*
 * Lists the products of the order in the shared order-by-id state under a heading with their
 * count. The constructor builds the fixed frame, heading and divider and then watches the state;
 * showState() throws away the product cards and builds them again.
 */
#include "OrderFulfillmentOrderViewProductList.h"

#include "WidgetOrderFulfillmentCart.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QLabel>
#include <QVBoxLayout>

OrderFulfillmentOrderViewProductList::OrderFulfillmentOrderViewProductList(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("orderedItemsCard"));
    followTheme(this, [this](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        setStyleSheet(QStringLiteral("QFrame#orderedItemsCard { background: %1; border: 1px solid %2;"
                                     " border-radius: 12px; }")
                          .arg(AppThemeBuilder::css(c.surface), AppThemeBuilder::css(c.outlineVariant)));
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    m_heading = BrandLook::label({}, BrandLook::textFont(18, QFont::Bold), &AppColorScheme::onSurface, this);
    m_heading->setObjectName(QStringLiteral("orderedItemsHeading"));
    column->addWidget(m_heading);
    column->addWidget(BrandLook::divider(this));
    m_cards = new QVBoxLayout;
    m_cards->setSpacing(8);
    column->addLayout(m_cards);
    // The stretch belongs to the outer column, not to m_cards, so emptying m_cards leaves it in
    // place.
    column->addStretch();
    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    showState();
}

void OrderFulfillmentOrderViewProductList::showState()
{
    const std::optional<BhgOrderModel> &order = m_view->state().valueOrNone();
    // Without a held order the list is empty: the heading reads "Ordered Items (0)" and no card
    // follows.
    const QList<BHGZizirProductModel> products = order ? order->products : QList<BHGZizirProductModel>();
    m_heading->setText(QStringLiteral("Ordered Items (%1)").arg(products.size()));
    // takeAt() hands the item over without deleting it or its widget, so both are deleted here. It
    // returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Shown at once, not on the layout's later turn: the page gives the focus back to a card's button
    // once the redraw is done.
    for (const BHGZizirProductModel &product : products) {
        auto *card = new WidgetOrderFulfillmentCart(product, this);
        m_cards->addWidget(card);
        card->show();
    }
}

#include "moc_OrderFulfillmentOrderViewProductList.cpp"
