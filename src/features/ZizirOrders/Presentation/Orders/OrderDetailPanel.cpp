#include "OrderDetailPanel.h"

#include "OrderStatusBadge.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/DetailsCard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// _PanelBtn: a filled button of the strip, icon and bold label in the on-primary colour.
QPushButton *orderPanelButton(const QString &objectName, const QString &icon, const QString &label,
                              std::function<void()> onTap, const AppColorScheme &c)
{
    auto *button = new QPushButton(MaterialIcon::icon(icon, c.onPrimary), label);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; font-weight: bold; border: none;"
                       " border-radius: 8px; padding: 6px 12px; }")
            .arg(c.primary.name(), c.onPrimary.name()));
    // Queued: the action may delete the panel, and with it this button.
    QObject::connect(button, &QPushButton::clicked, button, [button, onTap = std::move(onTap)] {
        QTimer::singleShot(0, button, Zone::wrap(onTap));
    });
    return button;
}

// _StatChip
QWidget *orderStatChip(const QString &objectName, const QString &icon, const QString &text,
                       const AppColorScheme &c)
{
    auto *chip = new QFrame;
    chip->setObjectName(objectName);
    chip->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
            .arg(objectName, c.surfaceContainerHighest.name(), c.outlineVariant.name()));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 4, 10, 4);
    row->setSpacing(6);
    auto *glyph = new QLabel;
    glyph->setPixmap(MaterialIcon::pixmap(icon, c.primary, 16));
    row->addWidget(glyph);
    auto *label = new QLabel(text);
    label->setObjectName(objectName + QStringLiteral("Text"));
    label->setStyleSheet(
        QStringLiteral("font-weight: 600; color: %1; border: none;").arg(c.onSurface.name()));
    row->addWidget(label);
    return chip;
}

// _SectionHeader
QLabel *orderSectionHeader(const QString &title, const AppColorScheme &c)
{
    auto *header = new QLabel(title);
    header->setObjectName(QStringLiteral("panelSectionHeader"));
    header->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 14px; color: %1;").arg(c.onSurface.name()));
    return header;
}

} // namespace

OrderDetailPanel::OrderDetailPanel(BhgOrderModel order, std::function<void()> onClose,
                                   std::function<void()> onViewFull, QWidget *parent)
    : QWidget(parent), m_order(std::move(order))
{
    setObjectName(QStringLiteral("orderDetailPanel"));
    const AppColorScheme &c = ProviderContainer::current().read(themeProvider).theme().colors;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("orderPanelStrip"));
    strip->setStyleSheet(
        QStringLiteral("QFrame#orderPanelStrip { background: %1; border-bottom: 1px solid %2; }")
            .arg(AppThemeBuilder::withOpacity(c.primary, 0.06).name(QColor::HexArgb),
                 c.outlineVariant.name()));
    auto *buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(12, 8, 12, 8);
    buttons->setSpacing(8);
    buttons->addWidget(orderPanelButton(QStringLiteral("orderPanelClose"), QStringLiteral("close"),
                                        QStringLiteral("Close"), std::move(onClose), c));
    buttons->addWidget(orderPanelButton(QStringLiteral("orderPanelViewFull"), QStringLiteral("open_in_new"),
                                        QStringLiteral("View Full"), std::move(onViewFull), c));
    buttons->addStretch();
    column->addWidget(strip);

    m_body = new QScrollArea(this);
    m_body->setObjectName(QStringLiteral("orderPanelBody"));
    m_body->setWidgetResizable(true);
    m_body->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(20, 16, 20, 20);
    body->setSpacing(12);

    auto *top = new QHBoxLayout;
    auto *reference = new QLabel(m_order.referenceNumber);
    reference->setObjectName(QStringLiteral("orderPanelReference"));
    reference->setStyleSheet(
        QStringLiteral("font-size: 20px; font-weight: bold; color: %1;").arg(c.primary.name()));
    top->addWidget(reference, 1);
    top->addWidget(new OrderStatusBadge(BhgOrderStatusType::fromId(m_order.orderStatus)));
    body->addLayout(top);

    if (const std::optional<QString> customer = OrderTexts::customerName(m_order)) {
        auto *name = new QLabel(*customer);
        name->setObjectName(QStringLiteral("orderPanelCustomer"));
        name->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(c.onSurface.name()));
        body->addWidget(name);
    }

    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(orderStatChip(QStringLiteral("orderPanelItems"), QStringLiteral("inventory_2"),
                                   QString::number(m_order.itemCount) + QStringLiteral(" items"), c));
    if (m_order.shipDate)
        chips->addWidget(orderStatChip(QStringLiteral("orderPanelShipDate"), QStringLiteral("local_shipping"),
                                       OrderTexts::date(m_order.shipDate), c));
    chips->addStretch();
    body->addLayout(chips);

    body->addWidget(orderSectionHeader(QStringLiteral("Order Details"), c));
    const QList<DetailRow> details = {
        {QStringLiteral("Created"), OrderTexts::dateTime(m_order.createdDate)},
        {QStringLiteral("Created By"), m_order.createdBy.value_or(QString())},
        {QStringLiteral("Assigned To"), OrderTexts::assignee(m_order.assignedToName)},
        {QStringLiteral("Pick-up Date"), OrderTexts::date(m_order.shipDate)}};
    body->addWidget(
        new DetailsCard(QStringLiteral("panelDetailsCard"), details, DetailsCardLooks::orderPanel));
    body->addStretch();
    m_body->setWidget(content);
    column->addWidget(m_body, 1);
}

#include "moc_OrderDetailPanel.cpp"
