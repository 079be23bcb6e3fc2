#include "ZizirOrderView.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/Model/BhgOrderTones.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/ProgressRing.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/StatusChip.h"
#include "widgets/TNImageFromUrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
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
    auto figure = [&](const QString &icon, const QString &label, const QString &value) {
        auto *pair = new QWidget;
        auto *row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        auto *glyph = new QLabel;
        BrandLook::setGlyph(glyph, icon, 16, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
        row->addWidget(glyph);
        auto *text = new QLabel;
        text->setTextFormat(Qt::RichText); // the figure's own markup; its texts are escaped
        followTheme(text, [text, label, value](const AppTheme &theme) {
            text->setText(QStringLiteral("<span style='color:%1'>%2: </span><b>%3</b>")
                              .arg(theme.colors.onSurfaceVariant.name(), label.toHtmlEscaped(),
                                   value.toHtmlEscaped()));
        });
        text->setObjectName(QStringLiteral("figure_") + label);
        text->setStyleSheet(QStringLiteral("border: none;"));
        // A figure longer than the card is cut at its edge; the tooltip has it whole.
        text->setMinimumWidth(1);
        text->setToolTip(value);
        row->addWidget(text);
        figures->addWidget(pair);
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

ZizirOrderView::ZizirOrderView(BhgOrderModel order, QWidget *parent) : QWidget(parent), m_orderId(order.id)
{
    setObjectName(QStringLiteral("zizirOrderView"));
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("orderViewClose"));
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [] {
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->pop();
    });
    m_bar = new AppBarSubPage(QStringLiteral("Plant Orders"), QString(), close, {}, nullptr, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    auto *body = new QWidget(this);
    m_states = new QStackedLayout(body);
    m_loading = new QWidget(body);
    auto *ringBox = new QVBoxLayout(m_loading);
    ringBox->addWidget(new ProgressRing(36, 3), 0, Qt::AlignCenter);
    m_notFound = new QLabel(QStringLiteral("Order not found."), body);
    m_notFound->setObjectName(QStringLiteral("orderNotFound"));
    static_cast<QLabel *>(m_notFound)->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("orderViewContent"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_states->addWidget(m_loading);
    m_states->addWidget(m_notFound);
    m_states->addWidget(m_scroll);
    column->addWidget(body, 1);

    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    showState();
}

QString ZizirOrderView::title() const
{
    return m_bar->title();
}

bool ZizirOrderView::showsContent() const
{
    return m_states->currentWidget() == m_scroll;
}

bool ZizirOrderView::isSideBySide() const
{
    return m_columns && m_columns->direction() == QBoxLayout::LeftToRight;
}

int ZizirOrderView::leftColumnWidth() const
{
    return isSideBySide() && m_left ? m_left->width() : 0;
}

int ZizirOrderView::contentWidth() const
{
    return width();
}

void ZizirOrderView::showState()
{
    const AsyncValue<BhgOrderModel> &state = m_view->state();
    const std::optional<BhgOrderModel> &order = state.valueOrNone();
    m_bar->setTitle(order ? order->referenceNumber : QStringLiteral("View Order"));
    if (state.isLoading() || (order && order->id != m_orderId)) {
        m_states->setCurrentWidget(m_loading);
        return;
    }
    if (!order) {
        m_states->setCurrentWidget(m_notFound);
        return;
    }
    buildContent(*order);
    m_states->setCurrentWidget(m_scroll);
    arrange();
}

void ZizirOrderView::buildContent(const BhgOrderModel &order)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(summaryCard(order));

    m_left = new QWidget;
    m_left->setObjectName(QStringLiteral("orderViewLeftColumn"));
    auto *cards = new QVBoxLayout(m_left);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    QWidget *shown[] = {
        orderDetailsCard(QStringLiteral("shipmentCard"), QStringLiteral("local_shipping"),
                         QStringLiteral("Shipment Details"), shipmentRows(order)),
        orderDetailsCard(QStringLiteral("zizirCard"), QStringLiteral("storefront"),
                         QStringLiteral("Zizir Information"), zizirRows(order)),
        orderDetailsCard(QStringLiteral("addressCard"), QStringLiteral("location_on"),
                         QStringLiteral("Delivery Address"), addressRows(order)),
        orderDetailsCard(QStringLiteral("contactsCard"), QStringLiteral("people"),
                         QStringLiteral("Contact Persons"), contactRows(order)),
    };
    for (QWidget *card : shown)
        if (card)
            cards->addWidget(card);
    cards->addStretch();

    m_columns = new QBoxLayout(QBoxLayout::TopToBottom);
    m_columns->addWidget(m_left);
    m_columns->addWidget(itemsCard(order), 1);
    column->addLayout(m_columns);
    column->addStretch();
    m_scroll->setWidget(content); // deletes the previous content
}

void ZizirOrderView::arrange()
{
    if (!m_columns || !m_left)
        return;
    const int width = contentWidth();
    if (width >= sideBySideFrom) {
        m_columns->setDirection(QBoxLayout::LeftToRight);
        m_columns->setSpacing(16);
        m_left->setFixedWidth(width >= wideColumnFrom ? 360 : 300);
    } else {
        m_columns->setDirection(QBoxLayout::TopToBottom);
        m_columns->setSpacing(12);
        m_left->setMinimumWidth(0);
        m_left->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void ZizirOrderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

#include "moc_ZizirOrderView.cpp"
