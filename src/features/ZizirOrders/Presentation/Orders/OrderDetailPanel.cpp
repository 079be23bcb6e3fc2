/*
 * Builds a read-only view of one order: a strip with two buttons above a scrolling body of
 * reference, status, chips and a details card. Everything is laid out once in the constructor from
 * the panel's own copy of the order, so showing another order takes a new panel. The helpers
 * create widgets and name them, and the panel's style sheet selects by those names and is set
 * again through followTheme. Button presses leave through the two callbacks.
 */
#include "OrderDetailPanel.h"

#include "OrderStatusBadge.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A filled button of the strip, icon and bold label in the on-primary colour.
QPushButton *orderPanelButton(const QString &objectName, const QString &icon, const QString &label,
                              std::function<void()> onTap)
{
    // Created without a parent; adding it to the strip's layout gives it one.
    auto *button = new QPushButton(label);
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::onPrimary));
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // Queued: the action may delete the panel, and with it this button.
    QObject::connect(button, &QPushButton::clicked, button, [button, onTap = std::move(onTap)] {
        // The button is the timer's context object, so if it is destroyed before the timer fires,
        // the action is dropped.
        QTimer::singleShot(0, button, Zone::wrap(onTap));
    });
    return button;
}

QWidget *orderStatChip(const QString &objectName, const QString &icon, const QString &text)
{
    auto *chip = new QFrame;
    chip->setObjectName(objectName);
    // The sheet selects chips by this property, since their object names differ. It is set before
    // the chip is first styled, because Qt doesn't restyle a widget by itself when a property
    // changes.
    chip->setProperty("statChip", true);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 4, 10, 4);
    row->setSpacing(6);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, 16, BrandLook::ink(&AppColorScheme::primary));
    row->addWidget(glyph);
    auto *label = new QLabel(text);
    // The label's name derives from its chip's: orderPanelItems gives orderPanelItemsText.
    label->setObjectName(objectName + QStringLiteral("Text"));
    row->addWidget(label);
    return chip;
}

QLabel *orderSectionHeader(const QString &title)
{
    auto *header = new QLabel(title);
    header->setObjectName(QStringLiteral("panelSectionHeader"));
    return header;
}

// The panel's one sheet: the strip and its buttons, the stat chips, the reference, customer and headers.
QString panelStyleSheet(const AppColorScheme &c)
{
    // One arg call fills all six places at once, in the order of its arguments, and a number may
    // recur: %2 is the outline colour of both strip and chips, %3 the primary colour of both
    // buttons and reference.
    return QStringLiteral(
               "QFrame#orderPanelStrip { background: %1; border-bottom: 1px solid %2; }"
               " QFrame#orderPanelStrip QPushButton { background: %3; color: %4; font-weight: bold;"
               " border: none; border-radius: 8px; padding: 6px 12px; }"
               " QFrame[statChip=\"true\"] { background: %5; border: 1px solid %2; border-radius: 8px; }"
               " QFrame[statChip=\"true\"] QLabel { font-weight: 600; color: %6; border: none; }"
               " QLabel#orderPanelReference { font-size: 20px; font-weight: bold; color: %3; }"
               " QLabel#orderPanelCustomer { font-size: 15px; color: %6; }"
               " QLabel#panelSectionHeader { font-weight: bold; font-size: 14px; color: %6; }")
        .arg(AppThemeBuilder::css(AppThemeBuilder::withOpacity(c.primary, 0.06)),
             AppThemeBuilder::css(c.outlineVariant), AppThemeBuilder::css(c.primary),
             AppThemeBuilder::css(c.onPrimary), AppThemeBuilder::css(c.surfaceContainerHighest),
             AppThemeBuilder::css(c.onSurface));
}

} // namespace

OrderDetailPanel::OrderDetailPanel(BhgOrderModel order, std::function<void()> onClose,
                                   std::function<void()> onViewFull, QWidget *parent)
    : QWidget(parent), m_order(std::move(order))
{
    setObjectName(QStringLiteral("orderDetailPanel"));
    // The sheet sits on the panel itself, so it reaches the widgets added below.
    followTheme(this, [this](const AppTheme &theme) { setStyleSheet(panelStyleSheet(theme.colors)); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("orderPanelStrip"));
    auto *buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(12, 8, 12, 8);
    buttons->setSpacing(8);
    buttons->addWidget(orderPanelButton(QStringLiteral("orderPanelClose"), QStringLiteral("close"),
                                        QStringLiteral("Close"), std::move(onClose)));
    buttons->addWidget(orderPanelButton(QStringLiteral("orderPanelViewFull"), QStringLiteral("open_in_new"),
                                        QStringLiteral("View Full"), std::move(onViewFull)));
    buttons->addStretch();
    column->addWidget(strip);

    m_body = new QScrollArea(this);
    m_body->setObjectName(QStringLiteral("orderPanelBody"));
    // Without this the content would keep its own size instead of filling the viewport's width.
    m_body->setWidgetResizable(true);
    m_body->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(20, 16, 20, 20);
    body->setSpacing(12);

    auto *top = new QHBoxLayout;
    auto *reference = new QLabel(m_order.referenceNumber);
    reference->setObjectName(QStringLiteral("orderPanelReference"));
    // The reference takes the spare width, which pushes the badge to the right edge.
    top->addWidget(reference, 1);
    top->addWidget(new OrderStatusBadge(BhgOrderStatusType::fromId(m_order.orderStatus)));
    body->addLayout(top);

    // An order without a customer name gets no label, so the body closes up without an empty line.
    if (const std::optional<QString> customer = OrderTexts::customerName(m_order)) {
        auto *name = new QLabel(*customer);
        name->setObjectName(QStringLiteral("orderPanelCustomer"));
        body->addWidget(name);
    }

    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(orderStatChip(QStringLiteral("orderPanelItems"), QStringLiteral("inventory_2"),
                                   OrderTexts::itemCount(m_order.itemCount)));
    // A missing ship date drops only the chip; the details card below keeps its Pick-up Date row
    // and leaves the text to OrderTexts::date.
    if (m_order.shipDate)
        chips->addWidget(orderStatChip(QStringLiteral("orderPanelShipDate"), QStringLiteral("local_shipping"),
                                       OrderTexts::date(m_order.shipDate)));
    chips->addStretch();
    body->addLayout(chips);

    body->addWidget(orderSectionHeader(QStringLiteral("Order Details")));
    // All four rows are passed on whatever the order holds; a missing creator becomes an empty
    // value.
    const QList<DetailRow> details = {
        {QStringLiteral("Created"), OrderTexts::dateTime(m_order.createdDate)},
        {QStringLiteral("Created By"), m_order.createdBy.value_or(QString())},
        {QStringLiteral("Assigned To"), OrderTexts::assignee(m_order.assignedToName)},
        {QStringLiteral("Pick-up Date"), OrderTexts::date(m_order.shipDate)}};
    body->addWidget(
        new DetailsCard(QStringLiteral("panelDetailsCard"), details, DetailsCardLooks::orderPanel));
    // Takes up the spare height, so short content stays at the top of a tall panel.
    body->addStretch();
    // The scroll area takes ownership of the content here, once its layout is filled.
    m_body->setWidget(content);
    column->addWidget(m_body, 1);
}

#include "moc_OrderDetailPanel.cpp"
