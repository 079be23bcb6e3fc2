/*
 * Shows one order as a page of cards drawn from the shared order-by-id state. The constructor
 * builds the parts that last (items, assignment control, log and bottom bar) and then watches the
 * state; showState() makes the other cards anew on a change and moves the lasting widgets into
 * them. That state can come to hold another order, so its id is compared with that of the order
 * the page was opened for before anything is drawn.
 */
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
#include "features/ZizirOrders/Model/OrderCards.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/FlowLayout.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/StatusChip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Takes the top page off the navigator and does nothing when there is none. It is a free function,
// so it uses no member of the page that is being closed.
void popPage()
{
    if (Navigator *navigator = AppNavigator::navigatorKey())
        navigator->pop();
}

StatusChip *orderStatusChip(const BhgOrderModel &order, StatusChipOptions options)
{
    const auto status = BhgOrderStatusType::fromId(order.orderStatus);
    // The tone is given as a function of the theme, not as a fixed colour, so it can be looked up
    // for the theme in use. The return type is spelled out because the lambda would otherwise
    // return a copy of the tone, not a reference to the theme's own.
    auto *chip = new StatusChip(
        status.label(),
        [status](const AppTheme &theme) -> const AppTone & { return BhgOrderTones::status(theme, status); },
        options);
    chip->setObjectName(QStringLiteral("orderStatusChip"));
    return chip;
}

// The fulfillment page's cards: "Created by" before "Channel", and a card that applies shows its header
// even without rows.
constexpr OrderCardChoices fulfillmentCards{.channelBeforeCreator = false, .emptyCardsShow = true};

// The assignee's name ("Not Assigned" in muted italics when there is none) and the assignment control.
QWidget *assigneeValue(const BhgOrderModel &order, QWidget *assignment)
{
    auto *value = new QWidget;
    // The flow layout lets the control wrap below a long name when the card is narrow.
    auto *flow = new FlowLayout(value, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // Goes by the name, whereas the assignment button and "Order Complete" go by the assignee's
    // number in assignedTo.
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

// The card becomes the parent of `assignment` through its row, so showState() must take that
// widget out again before the card is discarded.
QWidget *shipmentCard(const BhgOrderModel &order, QWidget *assignment)
{
    DetailsCard *card =
        OrderViewFrame::detailsCard(QStringLiteral("shipmentCard"), QStringLiteral("local_shipping"),
                                    QStringLiteral("Shipment Details"), QList<DetailRow>{}, true);
    card->addRow(QStringLiteral("Assigned To"), assigneeValue(order, assignment));
    // The ship date is the one row left out when it is unset; the other rows are there for any
    // order.
    if (order.shipDate)
        card->addRow({QStringLiteral("Ship Date"), OrderTexts::date(order.shipDate)});
    card->addRow({QStringLiteral("Ship Via"), BhgOrderShipMethodType::fromID(order.shipMethodId).label()});
    card->addRow({QStringLiteral("Delivery Date"), OrderTexts::deliveryDate(order.deliveryDate)});
    return card;
}

QWidget *activityCard(QWidget *log)
{
    DetailsCard *card = OrderViewFrame::detailsCard(QStringLiteral("activityCard"), QStringLiteral("history"),
                                                    QStringLiteral("Activity Log"), QList<DetailRow>{}, true);
    card->addContent(log);
    return card;
}

// `ink` points to a member of the colour scheme, not to a colour, so the same button can be inked
// from whichever scheme applies.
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
    : OrderViewFrame(QStringLiteral("orderFulfillmentOrderView"),
                     {.measuresBody = true, .mainFirstWhenStacked = true}, parent),
      m_order(order)
{
    // The order passed in supplies the title until showState() finds the same order in the state.
    setTitle(order.referenceNumber);
    m_products = new OrderFulfillmentOrderViewProductList(this);
    m_log = new OrderSessionWidget(this);
    // The list's row takes the reloaded order, so the list shows the new assignee without a reload.
    m_assignment = new OrderAssignmentButton(
        order,
        [this](const MobileUserModel &) {
            // m_view is set further down, but this runs only after an assignment, when the page is
            // complete. With no order held the list's row stays as it is.
            if (const std::optional<BhgOrderModel> &reloaded = m_view->state().valueOrNone())
                ProviderContainer::current().read(widgetPWeekSummaryListProvider).updateListItem(*reloaded);
        },
        this);

    m_bottomBar = new QFrame(this);
    m_bottomBar->setObjectName(QStringLiteral("orderViewBottomBar"));
    MessageBarHost::markBottomBar(m_bottomBar);
    followTheme(m_bottomBar, [bar = m_bottomBar](const AppTheme &theme) {
        // The selector names the bar itself, so the border is not inherited by the buttons inside
        // it.
        bar->setStyleSheet(QStringLiteral("QFrame#orderViewBottomBar { border-top: 1px solid %1; }")
                               .arg(AppThemeBuilder::css(theme.colors.outlineVariant)));
    });
    auto *buttons = new QHBoxLayout(m_bottomBar);
    buttons->setContentsMargins(16, 10, 16, 10);
    auto *closeButton = viewBarButton("orderViewCloseButton", QStringLiteral("Close"),
                                      QStringLiteral("close"), "outlined", &AppColorScheme::primary);
    connect(closeButton, &QPushButton::clicked, this, [] { popPage(); });
    FocusKeeper::markLeaving(closeButton);
    // Both buttons have stretch 1 and share the width equally; when "Order Complete" is hidden,
    // "Close" takes all of it.
    buttons->addWidget(closeButton, 1);
    m_complete = viewBarButton("orderCompleteButton", QStringLiteral("Order Complete"),
                               QStringLiteral("check"), "filled", &AppColorScheme::onPrimary);
    m_complete->setFont(BrandLook::textFont(14, QFont::DemiBold));
    // It sends nothing: the page only closes.
    connect(m_complete, &QPushButton::clicked, this, [] { popPage(); });
    buttons->addWidget(m_complete, 1);
    addBottomBar(m_bottomBar);

    // Comes last because showState() touches the bar, the buttons and the three lasting widgets,
    // and reads m_view itself.
    m_view = ProviderContainer::current().watch(bhgOrderViewProvider, this, [this] { showState(); });
    showState();
}

void OrderFulfillmentOrderView::showState()
{
    const AsyncValue<BhgOrderModel> &state = m_view->state();
    const std::optional<BhgOrderModel> &order = state.valueOrNone();
    // The held order while it is this page's: a reload keeps it, a failed one too. Any other order is
    // none of this page's, so it waits for a load under way or tells the order is gone; so is the blank
    // order (id 0) of a load the server answered without one.
    const bool hasOrder = order && order->id == m_order.id && order->id > 0;
    // Example: on the page of order 12 a state holding order 15 gives hasOrder false, so the title
    // stays that of order 12 and nothing of order 15 is drawn.
    setTitle(hasOrder ? order->referenceNumber : m_order.referenceNumber);
    // The bar is hidden only while a load runs without this page's order. When the order is not
    // found it stays, so that "Close" can be reached.
    m_bottomBar->setVisible(hasOrder || !state.isLoading());
    // The items card, the assignment control and the log watch the state themselves and outlive each
    // redraw (the log keeps the comment being typed); without an order none of them shows.
    const QList<QWidget *> kept{m_products, m_assignment, m_log};
    if (!hasOrder) {
        for (QWidget *widget : kept)
            widget->hide();
        setBarChip(nullptr);
        m_complete->hide();
        if (state.isLoading())
            showLoading();
        else
            showNotFound();
        return;
    }
    setBarChip(orderStatusChip(*order, {.onDark = true}));
    // Decided anew on each redraw, so the button comes or goes when the order is reassigned while
    // the page is open.
    m_complete->setVisible(OrderAssignee::isSignedInUser(order->assignedTo));
    // Takes the lasting widgets out of the cards of the redraw before. Left there, they would be
    // deleted along with those cards, as a Qt parent deletes its children.
    for (QWidget *widget : kept)
        widget->setParent(this);
    QList<QWidget *> cards;
    // The list sets the order in which the cards appear. A null entry stands for a card that does
    // not apply and is skipped.
    for (QWidget *card :
         QList<QWidget *>{shipmentCard(*order, m_assignment),
                          detailsCard(QStringLiteral("zizirCard"), QStringLiteral("storefront"),
                                      QStringLiteral("Zizir Information"), OrderCards::zizirRows(*order),
                                      fulfillmentCards.emptyCardsShow),
                          detailsCard(QStringLiteral("addressCard"), QStringLiteral("location_on"),
                                      QStringLiteral("Delivery Address"), OrderCards::addressRows(*order),
                                      fulfillmentCards.emptyCardsShow),
                          activityCard(m_log)})
        if (card)
            cards.append(card);
    // Changing its parent hides a widget, and so does the branch without an order. Both now sit
    // inside cards, and showing a card does not bring back a child that was hidden explicitly.
    m_assignment->show();
    m_log->show();
    showContent(summaryCard(OrderCards::summary(*order, fulfillmentCards)), cards, m_products);
}

#include "moc_OrderFulfillmentOrderView.cpp"
