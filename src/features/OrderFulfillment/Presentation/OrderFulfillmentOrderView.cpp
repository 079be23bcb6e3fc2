#include "OrderFulfillmentOrderView.h"

#include "OrderAssignmentButton.h"
#include "OrderFulfillmentOrderViewProductList.h"
#include "OrderSessionWidget.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "features/OrderFulfillment/State/OrderAssignee.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryList.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/Model/BhgOrderTones.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/ProgressRing.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/StatusChip.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void popPage()
{
    if (Navigator *navigator = AppNavigator::navigatorKey())
        navigator->pop();
}

StatusChip *orderStatusChip(const BhgOrderModel &order, StatusChipOptions options)
{
    const auto status = BhgOrderStatusType::fromId(order.orderStatus);
    auto *chip = new StatusChip(
        status.label(),
        [status](const AppTheme &theme) -> const AppTone & { return BhgOrderTones::status(theme, status); },
        options);
    chip->setObjectName(QStringLiteral("orderStatusChip"));
    return chip;
}

// One summary figure: an icon, the label with ": " and the value in bold.
QWidget *summaryFigure(const QString &icon, const QString &label, const QString &value)
{
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, 16, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    row->addWidget(glyph);
    auto *text = new QLabel;
    text->setObjectName(QStringLiteral("summary_") + label);
    text->setTextFormat(Qt::RichText); // our own markup around escaped texts
    followTheme(text, [text, label, value](const AppTheme &theme) {
        text->setText(
            QStringLiteral("<span style='color:%1'>%2: </span><b>%3</b>")
                .arg(theme.colors.onSurfaceVariant.name(), label.toHtmlEscaped(), value.toHtmlEscaped()));
    });
    // A value longer than the card is cut at its edge; the tooltip has it whole.
    text->setMinimumWidth(1);
    text->setToolTip(value);
    row->addWidget(text);
    return pair;
}

QWidget *fulfillmentSummaryCard(const BhgOrderModel &order)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("summaryCard"));
    followTheme(card, [card](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        card->setStyleSheet(QStringLiteral("QFrame#summaryCard { background: %1; border: 1px solid %2;"
                                           " border-radius: 12px; } QLabel { border: none; }")
                                .arg(c.surface.name(), c.outlineVariant.name()));
    });
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    auto *top = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    auto *captionRow = new QHBoxLayout;
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("receipt"), 14,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    captionRow->addWidget(glyph);
    captionRow->addWidget(BrandLook::label(QStringLiteral("Reference #"), BrandLook::textFont(12),
                                           &AppColorScheme::onSurfaceVariant),
                          1);
    texts->addLayout(captionRow);
    auto *reference =
        new ElidedLabel(order.referenceNumber.isEmpty() ? QStringLiteral("—") : order.referenceNumber);
    reference->setObjectName(QStringLiteral("orderViewReference"));
    reference->setFont(BrandLook::textFont(22, QFont::Bold));
    texts->addWidget(reference);
    top->addLayout(texts, 1);
    auto *chips = new QVBoxLayout;
    chips->addWidget(orderStatusChip(order, {}), 0, Qt::AlignRight);
    const auto fulfillment = BhgOrderFullFillmentStatusType::fromID(order.fulfillmentStatus);
    auto *fulfillmentChip = new StatusChip(OrderTexts::fulfillmentLabel(order.fulfillmentStatus),
                                           [fulfillment](const AppTheme &theme) -> const AppTone & {
                                               return BhgOrderTones::fulfillment(theme, fulfillment);
                                           },
                                           {.small = true});
    fulfillmentChip->setObjectName(QStringLiteral("fulfillmentStatusChip"));
    chips->addWidget(fulfillmentChip, 0, Qt::AlignRight);
    top->addLayout(chips);
    column->addLayout(top);
    column->addWidget(BrandLook::divider(card));

    // The figures wrap to more rows on a narrow window.
    auto *figures = new FlowLayout(nullptr, 18);
    if (order.createdDate)
        figures->addWidget(summaryFigure(QStringLiteral("event"), QStringLiteral("Placed"),
                                         OrderTexts::date(order.createdDate)));
    figures->addWidget(summaryFigure(QStringLiteral("inventory_2"), QStringLiteral("Items"),
                                     QString::number(order.itemCount)));
    if (!order.createdBy.value_or(QString()).isEmpty())
        figures->addWidget(
            summaryFigure(QStringLiteral("person"), QStringLiteral("Created by"), *order.createdBy));
    if (!order.createdChannel.value_or(QString()).isEmpty())
        figures->addWidget(
            summaryFigure(QStringLiteral("devices"), QStringLiteral("Channel"), *order.createdChannel));
    column->addLayout(figures);
    return card;
}

DetailsCard *sectionCard(const QString &objectName, const QString &icon, const QString &title)
{
    auto *card = new DetailsCard(objectName, {}, DetailsCardLooks::orderPage);
    card->setHeader(icon, title);
    return card;
}

// The assignee's name ("Not Assigned" in muted italics when there is none) and the assignment control.
QWidget *assigneeValue(const BhgOrderModel &order, QWidget *assignment)
{
    auto *value = new QWidget;
    auto *flow = new FlowLayout(value, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const bool nobody = order.assignedToName.isEmpty();
    auto *name = BrandLook::label(OrderTexts::assignee(order.assignedToName),
                                  nobody ? BrandLook::textFont(13) : BrandLook::textFont(13, QFont::DemiBold),
                                  nobody ? &AppColorScheme::onSurfaceVariant : &AppColorScheme::onSurface);
    name->setObjectName(QStringLiteral("assignedToName"));
    QFont font = name->font();
    font.setItalic(nobody);
    name->setFont(font);
    flow->addWidget(name);
    flow->addWidget(assignment);
    return value;
}

QWidget *shipmentCard(const BhgOrderModel &order, QWidget *assignment)
{
    DetailsCard *card = sectionCard(QStringLiteral("shipmentCard"), QStringLiteral("local_shipping"),
                                    QStringLiteral("Shipment Details"));
    card->addRow(QStringLiteral("Assigned To"), assigneeValue(order, assignment));
    if (order.shipDate)
        card->addRow({QStringLiteral("Ship Date"), OrderTexts::date(order.shipDate)});
    card->addRow({QStringLiteral("Ship Via"), BhgOrderShipMethodType::fromID(order.shipMethodId).label()});
    card->addRow({QStringLiteral("Delivery Date"), OrderTexts::deliveryDate(order.deliveryDate)});
    return card;
}

// Only for one of the company's own stores.
QWidget *zizirCard(const BhgOrderModel &order)
{
    if (order.oaklineMarketZizirId <= 0 || !order.customerInfo)
        return nullptr;
    DetailsCard *card = sectionCard(QStringLiteral("zizirCard"), QStringLiteral("storefront"),
                                    QStringLiteral("Zizir Information"));
    card->addRow({QStringLiteral("Company"), order.customerInfo->companyName});
    card->addRow({QStringLiteral("Contact"),
                  OrderTexts::personName(order.customerInfo->firstName, order.customerInfo->lastName)});
    return card;
}

QWidget *addressCard(const BhgOrderModel &order)
{
    if (order.addressAndContactInfoList.isEmpty())
        return nullptr;
    const BhgOrderCustomerAddresscontactInformation &entry = order.addressAndContactInfoList.front();
    DetailsCard *card = sectionCard(QStringLiteral("addressCard"), QStringLiteral("location_on"),
                                    QStringLiteral("Delivery Address"));
    card->addRow({QStringLiteral("Address"), OrderTexts::address(entry)});
    card->addRow({QStringLiteral("Phone"), entry.mobileNumber});
    card->addRow({QStringLiteral("Email"), entry.emailAddress});
    return card;
}

QWidget *activityCard(QWidget *log)
{
    DetailsCard *card = sectionCard(QStringLiteral("activityCard"), QStringLiteral("history"),
                                    QStringLiteral("Activity Log"));
    card->addContent(log);
    return card;
}

QPushButton *viewBarButton(const char *objectName, const QString &text, const QString &icon, const char *role,
                           QColor AppColorScheme::*ink)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("role", role);
    BrandLook::setIcon(button, icon, BrandLook::ink(ink));
    return button;
}

} // namespace

OrderFulfillmentOrderView::OrderFulfillmentOrderView(const BhgOrderModel &order, QWidget *parent)
    : QWidget(parent), m_order(order)
{
    setObjectName(QStringLiteral("orderFulfillmentOrderView"));
    setFocusPolicy(Qt::StrongFocus);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("orderViewClose"));
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [] { popPage(); });
    auto *chipHolder = new QWidget;
    m_barChip = new QHBoxLayout(chipHolder);
    m_barChip->setContentsMargins(0, 0, 8, 0);
    m_bar = new AppBarSubPage(QStringLiteral("Plant Orders"), order.referenceNumber, close, {chipHolder},
                              nullptr, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    auto *body = new QWidget(this);
    m_states = new QStackedLayout(body);
    m_loading = new QWidget(body);
    auto *ringBox = new QVBoxLayout(m_loading);
    ringBox->addWidget(new ProgressRing(36, 3), 0, Qt::AlignCenter);
    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("orderViewContent"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_states->addWidget(m_loading);
    m_states->addWidget(m_scroll);
    column->addWidget(body, 1);
    m_products = new OrderFulfillmentOrderViewProductList(this);
    m_log = new OrderSessionWidget(this);
    // The list's row takes the reloaded order, so the list shows the new assignee without a reload.
    m_assignment = new OrderAssignmentButton(
        order,
        [this](const MobileUserModel &) {
            if (const std::optional<BhgOrderModel> &reloaded = m_view->state().valueOrNone())
                ProviderContainer::current().read(widgetPWeekSummaryListProvider).updateListItem(*reloaded);
        },
        this);

    m_bottomBar = new QFrame(this);
    m_bottomBar->setObjectName(QStringLiteral("orderViewBottomBar"));
    followTheme(m_bottomBar, [bar = m_bottomBar](const AppTheme &theme) {
        bar->setStyleSheet(QStringLiteral("QFrame#orderViewBottomBar { border-top: 1px solid %1; }")
                               .arg(theme.colors.outlineVariant.name()));
    });
    auto *buttons = new QHBoxLayout(m_bottomBar);
    buttons->setContentsMargins(16, 10, 16, 10);
    auto *closeButton = viewBarButton("orderViewCloseButton", QStringLiteral("Close"),
                                      QStringLiteral("close"), "outlined", &AppColorScheme::primary);
    connect(closeButton, &QPushButton::clicked, this, [] { popPage(); });
    buttons->addWidget(closeButton, 1);
    m_complete = viewBarButton("orderCompleteButton", QStringLiteral("Order Complete"),
                               QStringLiteral("check"), "filled", &AppColorScheme::onPrimary);
    m_complete->setFont(BrandLook::textFont(14, QFont::DemiBold));
    // It sends nothing: the page only closes.
    connect(m_complete, &QPushButton::clicked, this, [] { popPage(); });
    buttons->addWidget(m_complete, 1);
    column->addWidget(m_bottomBar);

    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    showState();
}

QString OrderFulfillmentOrderView::title() const
{
    return m_bar->title();
}

bool OrderFulfillmentOrderView::showsContent() const
{
    return m_states->currentWidget() == m_scroll;
}

bool OrderFulfillmentOrderView::isSideBySide() const
{
    return m_columns && m_columns->direction() == QBoxLayout::LeftToRight;
}

int OrderFulfillmentOrderView::leftColumnWidth() const
{
    return isSideBySide() ? m_left->width() : 0;
}

void OrderFulfillmentOrderView::showState()
{
    const std::optional<BhgOrderModel> &order = m_view->state().valueOrNone();
    // The state's blank order (id 0) is no order yet.
    const bool hasOrder = order && order->id != 0;
    m_bar->setTitle(hasOrder ? order->referenceNumber : m_order.referenceNumber);
    while (QLayoutItem *item = m_barChip->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_bottomBar->setVisible(hasOrder);
    if (!hasOrder) {
        m_states->setCurrentWidget(m_loading);
        return;
    }
    m_barChip->addWidget(orderStatusChip(*order, {.onDark = true}), 0, Qt::AlignVCenter);
    m_complete->setVisible(OrderAssignee::isSignedInUser(order->assignedTo));
    buildContent(*order);
    m_states->setCurrentWidget(m_scroll);
    arrange();
}

void OrderFulfillmentOrderView::buildContent(const BhgOrderModel &order)
{
    // The items card, the assignment control and the log watch the state themselves and outlive each
    // redraw (the log keeps the comment being typed).
    m_products->setParent(this);
    m_assignment->setParent(this);
    m_log->setParent(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(bodyMargin, bodyMargin, bodyMargin, bodyMargin);
    column->setSpacing(12);
    column->addWidget(fulfillmentSummaryCard(order));

    m_left = new QWidget;
    m_left->setObjectName(QStringLiteral("orderViewLeftColumn"));
    auto *cards = new QVBoxLayout(m_left);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    for (QWidget *card :
         {shipmentCard(order, m_assignment), zizirCard(order), addressCard(order), activityCard(m_log)})
        if (card)
            cards->addWidget(card);
    cards->addStretch();

    // Stacked, the items stand above the cards: the column runs bottom to top.
    m_columns = new QBoxLayout(QBoxLayout::BottomToTop);
    m_columns->addWidget(m_left, 0, Qt::AlignTop);
    m_columns->addWidget(m_products, 1);
    m_products->show();
    m_assignment->show();
    m_log->show();
    column->addLayout(m_columns);
    column->addStretch();
    m_scroll->setWidget(content); // deletes the previous content
}

void OrderFulfillmentOrderView::arrange()
{
    if (!m_columns)
        return;
    const int body = width() - 2 * bodyMargin;
    if (body >= sideBySideFrom) {
        m_columns->setDirection(QBoxLayout::LeftToRight);
        m_columns->setSpacing(16);
        m_left->setFixedWidth(body >= wideColumnFrom ? 360 : 300);
    } else {
        m_columns->setDirection(QBoxLayout::BottomToTop);
        m_columns->setSpacing(12);
        m_left->setMinimumWidth(0);
        m_left->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void OrderFulfillmentOrderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void OrderFulfillmentOrderView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        popPage();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_OrderFulfillmentOrderView.cpp"
