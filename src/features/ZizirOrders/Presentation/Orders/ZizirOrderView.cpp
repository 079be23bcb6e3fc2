#include "ZizirOrderView.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/Model/BhgOrderTones.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/StatusChip.h"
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

QFrame *cardFrame(const QString &objectName)
{
    auto *card = new QFrame;
    card->setObjectName(objectName);
    followTheme(card, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        card->setStyleSheet(
            QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
                .arg(objectName, c.surface.name(), c.outlineVariant.name()));
    });
    return card;
}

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

// A card of label / value rows under its header; none when it has no rows.
QWidget *orderDetailsCard(const QString &objectName, const QString &icon, const QString &title,
                          const QList<DetailRow> &rows)
{
    if (rows.isEmpty())
        return nullptr;
    auto *card = new DetailsCard(objectName, rows, DetailsCardLooks::orderPage);
    card->setHeader(icon, title);
    return card;
}

QWidget *summaryCard(const BhgOrderModel &order)
{
    QFrame *card = cardFrame(QStringLiteral("summaryCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    auto *top = new QHBoxLayout;
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("receipt_long"), 32, BrandLook::ink(&AppColorScheme::primary));
    top->addWidget(glyph);
    auto *texts = new QVBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Reference #"));
    followTheme(caption, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        caption->setStyleSheet(
            QStringLiteral("color: %1; font-size: 12px; border: none;").arg(c.onSurfaceVariant.name()));
    });
    texts->addWidget(caption);
    auto *reference =
        new ElidedLabel(order.referenceNumber.isEmpty() ? QStringLiteral("—") : order.referenceNumber);
    reference->setObjectName(QStringLiteral("orderViewReference"));
    reference->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: bold; border: none;"));
    texts->addWidget(reference);
    top->addLayout(texts, 1);
    auto *chips = new QVBoxLayout;
    const auto status = BhgOrderStatusType::fromId(order.orderStatus);
    const auto fulfillment = BhgOrderFullFillmentStatusType::fromID(order.fulfillmentStatus);
    auto *statusChip = new StatusChip(status.label(), [status](const AppTheme &theme) -> const AppTone & {
        return BhgOrderTones::status(theme, status);
    });
    statusChip->setObjectName(QStringLiteral("orderViewStatus"));
    chips->addWidget(statusChip, 0, Qt::AlignRight);
    auto *fulfillmentChip = new StatusChip(OrderTexts::fulfillmentLabel(order.fulfillmentStatus),
                                           [fulfillment](const AppTheme &theme) -> const AppTone & {
                                               return BhgOrderTones::fulfillment(theme, fulfillment);
                                           },
                                           {.small = true});
    fulfillmentChip->setObjectName(QStringLiteral("orderViewFulfillment"));
    chips->addWidget(fulfillmentChip, 0, Qt::AlignRight);
    top->addLayout(chips);
    column->addLayout(top);
    column->addWidget(orderDivider());

    // The figures wrap to more rows on a narrow window.
    auto *figures = new FlowLayout(nullptr, 18);
    auto figure = [figures](const QString &icon, const QString &label, const QString &value) {
        figures->addWidget(OrderViewFrame::summaryFigure(icon, label, value));
    };
    if (order.createdDate)
        figure(QStringLiteral("event"), QStringLiteral("Placed"), OrderTexts::date(order.createdDate));
    figure(QStringLiteral("inventory_2"), QStringLiteral("Items"), QString::number(order.itemCount));
    if (!order.createdChannel.value_or(QString()).isEmpty())
        figure(QStringLiteral("devices"), QStringLiteral("Channel"), *order.createdChannel);
    if (!order.createdBy.value_or(QString()).isEmpty())
        figure(QStringLiteral("person"), QStringLiteral("Created by"), *order.createdBy);
    column->addLayout(figures);
    return card;
}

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
    followTheme(category, [=](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        category->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(c.outline.name()));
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
        unitName->setStyleSheet(QStringLiteral("color: %1;").arg(c.onSurfaceVariant.name()));
    });
    amount->addWidget(unitName, 0, Qt::AlignRight);
    layout->addLayout(amount);
    return row;
}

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
                .arg(c.surfaceContainerHighest.name(), c.onSurfaceVariant.name()));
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
            none->setStyleSheet(
                QStringLiteral("color: %1; padding: 20px; border: none;").arg(c.onSurfaceVariant.name()));
        });
        column->addWidget(none);
    }
    for (qsizetype i = 0; i < order.products.size(); ++i) {
        if (i > 0)
            column->addWidget(orderDivider());
        column->addWidget(lineRow(order.products[i]));
    }
    column->addStretch();
    return card;
}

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

QList<DetailRow> zizirRows(const BhgOrderModel &order)
{
    QList<DetailRow> rows;
    if (order.oaklineMarketZizirId <= 0 || !order.customerInfo)
        return rows;
    if (!order.customerInfo->companyName.isEmpty())
        rows.append({QStringLiteral("Company"), order.customerInfo->companyName});
    const QString contact =
        OrderTexts::personName(order.customerInfo->firstName, order.customerInfo->lastName);
    if (!contact.isEmpty())
        rows.append({QStringLiteral("Contact"), contact});
    return rows;
}

QList<DetailRow> addressRows(const BhgOrderModel &order)
{
    QList<DetailRow> rows;
    if (order.addressAndContactInfoList.isEmpty())
        return rows;
    const BhgOrderCustomerAddresscontactInformation &entry = order.addressAndContactInfoList.front();
    const QString address = OrderTexts::address(entry);
    if (!address.isEmpty())
        rows.append({QStringLiteral("Address"), address});
    if (!entry.mobileNumber.isEmpty())
        rows.append({QStringLiteral("Phone"), entry.mobileNumber});
    if (!entry.emailAddress.isEmpty())
        rows.append({QStringLiteral("Email"), entry.emailAddress});
    return rows;
}

QList<DetailRow> contactRows(const BhgOrderModel &order)
{
    QList<DetailRow> rows;
    for (const BhgOrderContactPersonInformation &person : order.contactPersonsList)
        rows.append(
            {OrderTexts::personName(person.firstName, person.lastName), OrderTexts::contactValue(person)});
    return rows;
}

} // namespace

ZizirOrderView::ZizirOrderView(BhgOrderModel order, QWidget *parent)
    : OrderViewFrame(QStringLiteral("zizirOrderView"), {}, parent), m_orderId(order.id)
{
    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    showState();
}

void ZizirOrderView::showState()
{
    const AsyncValue<BhgOrderModel> &state = m_view->state();
    const std::optional<BhgOrderModel> &order = state.valueOrNone();
    setTitle(order ? order->referenceNumber : QStringLiteral("View Order"));
    if (state.isLoading() || (order && order->id != m_orderId)) {
        showLoading();
        return;
    }
    if (!order) {
        showNotFound();
        return;
    }
    QList<QWidget *> cards;
    for (QWidget *card : {orderDetailsCard(QStringLiteral("shipmentCard"), QStringLiteral("local_shipping"),
                                           QStringLiteral("Shipment Details"), shipmentRows(*order)),
                          orderDetailsCard(QStringLiteral("zizirCard"), QStringLiteral("storefront"),
                                           QStringLiteral("Zizir Information"), zizirRows(*order)),
                          orderDetailsCard(QStringLiteral("addressCard"), QStringLiteral("location_on"),
                                           QStringLiteral("Delivery Address"), addressRows(*order)),
                          orderDetailsCard(QStringLiteral("contactsCard"), QStringLiteral("people"),
                                           QStringLiteral("Contact Persons"), contactRows(*order))})
        if (card)
            cards.append(card);
    showContent(summaryCard(*order), cards, itemsCard(*order));
}

#include "moc_ZizirOrderView.cpp"
