/*
 * Shows one order in full by turning the order held in the shared order view state into cards. The
 * page keeps only the id of the order it was opened for and watches bhgOrderViewProvider; each
 * change runs showState(), which picks between loading, not found and content. For content it
 * builds the summary, detail and items cards anew and hands them to OrderViewFrame. The helpers
 * above the class turn order fields into rows and widgets, and those with theme colours restyle
 * themselves through followTheme().
 */
#include "ZizirOrderView.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/Model/OrderCards.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/TNImageFromUrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame *orderDivider()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    line->setProperty("role", "divider");
    return line;
}

// The style rule names the card by its object name, because a Qt style sheet also reaches child
// widgets: a bare QFrame rule would put the border and round corners on the labels and dividers
// inside, as QLabel is a QFrame.
QFrame *cardFrame(const QString &objectName)
{
    auto *card = new QFrame;
    card->setObjectName(objectName);
    // Captures by value, since the callback runs again on a theme change, long after `objectName`
    // has gone out of scope.
    followTheme(card, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        card->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
                .arg(objectName, AppThemeBuilder::css(c.surface), AppThemeBuilder::css(c.outlineVariant)));
    });
    return card;
}

// The row and its labels have no parent yet. They get one when the caller adds the row to a card's
// layout, so the result must be added to one.
QHBoxLayout *cardHeader(const QString &icon, const QString &title)
{
    auto *row = new QHBoxLayout;
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, 20, BrandLook::ink(&AppColorScheme::primary));
    row->addWidget(glyph);
    auto *label = new QLabel(title);
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; border: none;"));
    row->addWidget(label, 1);
    return row;
}

// The store page's cards: "Channel" before "Created by", and a card without rows is left out.
constexpr OrderCardChoices storeCards{.channelBeforeCreator = true, .emptyCardsShow = false};

// Builds one ordered line: picture, then texts, then quantity over unit. Only the middle column
// stretches, so the amounts stay at the right edge, and long texts are elided rather than pushing
// them out.
QWidget *lineRow(const BHGZizirProductModel &line)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("orderLine"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    auto *thumb = new TNImageFromUrl(line.prodImageThumbURL);
    thumb->setFixedSize(56, 56);
    layout->addWidget(thumb);
    auto *texts = new QVBoxLayout;
    auto *name = new ElidedLabel(line.name);
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(name);
    auto *unit = new ElidedLabel(OrderTexts::lineUnit(line));
    unit->setObjectName(QStringLiteral("orderLineUnit"));
    texts->addWidget(unit);
    auto *category = new ElidedLabel(line.categoryName);
    // The label is both captured and styled here, so the colour follows the theme without
    // rebuilding the row.
    followTheme(category, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        category->setStyleSheet(
            QStringLiteral("color: %1; font-size: 11px;").arg(AppThemeBuilder::css(c.outline)));
    });
    texts->addWidget(category);
    layout->addLayout(texts, 1);
    auto *amount = new QVBoxLayout;
    auto *quantity = new QLabel(OrderTexts::lineQuantity(line));
    quantity->setObjectName(QStringLiteral("orderLineQuantity"));
    quantity->setStyleSheet(QStringLiteral("font-weight: bold;"));
    amount->addWidget(quantity, 0, Qt::AlignRight);
    auto *unitName = new QLabel(OrderTexts::lineUnitName(line));
    followTheme(unitName, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        unitName->setStyleSheet(QStringLiteral("color: %1;").arg(AppThemeBuilder::css(c.onSurfaceVariant)));
    });
    amount->addWidget(unitName, 0, Qt::AlignRight);
    layout->addLayout(amount);
    return row;
}

// Builds the card of ordered lines with their number in its header. An order without products
// still gets the card, with a count of zero items and a short text in place of lines.
QWidget *itemsCard(const BhgOrderModel &order)
{
    QFrame *card = cardFrame(QStringLiteral("itemsCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    QHBoxLayout *header = cardHeader(QStringLiteral("shopping_bag"), QStringLiteral("Order Items"));
    auto *count = new QLabel(OrderTexts::itemCount(order.products.size()));
    count->setObjectName(QStringLiteral("orderItemsCount"));
    followTheme(count, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        count->setStyleSheet(
            QStringLiteral("background: %1; color: %2; border-radius: 10px; padding: 2px 10px;")
                .arg(AppThemeBuilder::css(c.surfaceContainerHighest),
                     AppThemeBuilder::css(c.onSurfaceVariant)));
    });
    header->addWidget(count);
    column->addLayout(header);
    column->addWidget(orderDivider());
    if (order.products.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("No items in this order."));
        none->setObjectName(QStringLiteral("orderItemsEmpty"));
        none->setAlignment(Qt::AlignCenter);
        followTheme(none, [=](const AppTheme &theme) {
            const AppColorScheme &c = theme.colors;
            none->setStyleSheet(QStringLiteral("color: %1; padding: 20px; border: none;")
                                    .arg(AppThemeBuilder::css(c.onSurfaceVariant)));
        });
        column->addWidget(none);
    }
    // The divider goes before each line but the first, so three lines get two dividers and none
    // trails at the end.
    for (qsizetype i = 0; i < order.products.size(); ++i) {
        if (i > 0)
            column->addWidget(orderDivider());
        column->addWidget(lineRow(order.products[i]));
    }
    // Takes up spare height when the card is stretched, so the lines stay together at the top.
    column->addStretch();
    return card;
}

// Dates and names without a value are left out. The ship method is added in any case, so this list
// is never empty and the shipment card shows even when the other cards have no rows.
QList<DetailRow> shipmentRows(const BhgOrderModel &order)
{
    QList<DetailRow> rows;
    if (order.shipDate)
        rows.append({QStringLiteral("Ship Date"), OrderTexts::date(order.shipDate)});
    if (!order.deliveryDate.isEmpty())
        rows.append({QStringLiteral("Delivery Date"), OrderTexts::deliveryDate(order.deliveryDate)});
    rows.append({QStringLiteral("Ship Method"), BhgOrderShipMethodType::fromID(order.shipMethodId).label()});
    if (!order.assignedToName.isEmpty())
        rows.append({QStringLiteral("Assigned To"), order.assignedToName});
    if (order.assignedDate)
        rows.append({QStringLiteral("Assigned Date"), OrderTexts::date(order.assignedDate)});
    return rows;
}

// Gives one row per contact person, in the order's own sequence; without persons the list is empty
// and the card is left out.
QList<DetailRow> contactRows(const BhgOrderModel &order)
{
    QList<DetailRow> rows;
    for (const BhgOrderContactPersonInformation &person : order.contactPersonsList)
        rows.append(
            {OrderTexts::personName(person.firstName, person.lastName), OrderTexts::contactValue(person)});
    return rows;
}

} // namespace

// Only the id of `order` is kept. What the page shows comes from the watched state, so that state
// has to be loaded with this order for its content to appear.
ZizirOrderView::ZizirOrderView(BhgOrderModel order, QWidget *parent)
    : OrderViewFrame(QStringLiteral("zizirOrderView"), {}, parent), m_orderId(order.id)
{
    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    // Comes after the assignment because showState() reads m_view; it draws what the state already
    // holds, without waiting for a change.
    showState();
}

void ZizirOrderView::showState()
{
    const AsyncValue<BhgOrderModel> &state = m_view->state();
    const std::optional<BhgOrderModel> &order = state.valueOrNone();
    setTitle(order ? order->referenceNumber : QStringLiteral("View Order"));
    // The state is shared, so it can hold another order: a page opened for order 7 while the state
    // holds order 5 keeps the progress ring. Loading is tested before the missing order, so "Order
    // not found." appears only once the state has settled without one.
    if (state.isLoading() || (order && order->id != m_orderId)) {
        showLoading();
        return;
    }
    if (!order) {
        showNotFound();
        return;
    }
    QList<QWidget *> cards;
    const bool emptyShows = storeCards.emptyCardsShow;
    // With emptyShows false, detailsCard() can give null for a card without rows, so nulls are
    // skipped. The order in the braces is the order on the page.
    for (QWidget *card :
         {detailsCard(QStringLiteral("shipmentCard"), QStringLiteral("local_shipping"),
                      QStringLiteral("Shipment Details"), shipmentRows(*order), emptyShows),
          detailsCard(QStringLiteral("zizirCard"), QStringLiteral("storefront"),
                      QStringLiteral("Zizir Information"), OrderCards::zizirRows(*order), emptyShows),
          detailsCard(QStringLiteral("addressCard"), QStringLiteral("location_on"),
                      QStringLiteral("Delivery Address"), OrderCards::addressRows(*order), emptyShows),
          detailsCard(QStringLiteral("contactsCard"), QStringLiteral("people"),
                      QStringLiteral("Contact Persons"), contactRows(*order), emptyShows)})
        if (card)
            cards.append(card);
    showContent(summaryCard(OrderCards::summary(*order, storeCards)), cards, itemsCard(*order));
}

#include "moc_ZizirOrderView.cpp"
