#include "OrderStatusBadge.h"

#include "core/theme/ThemeNotifier.h"

#include <QPainter>

namespace {

QFont badgeFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QSizeF pillSize(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text) + 16, metrics.height() + 6};
}

} // namespace

OrderStatusBadge::OrderStatusBadge(BhgOrderStatusType status, QWidget *parent)
    : QWidget(parent), m_status(status)
{
    setObjectName(QStringLiteral("orderStatusBadge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

OrderStatusBadge::Colors OrderStatusBadge::_colors(const AppColorScheme &scheme, BhgOrderStatusType status)
{
    switch (status.value()) {
    case BhgOrderStatusType::draft:
        break;
    case BhgOrderStatusType::submitted:
        return {QColor(0xE3F2FD), QColor(0x1565C0)};
    case BhgOrderStatusType::assigned:
    case BhgOrderStatusType::reassigned:
        return {QColor(0xFFF3E0), QColor(0xE65100)};
    case BhgOrderStatusType::processing:
        return {QColor(0xFCE4EC), QColor(0xC62828)};
    case BhgOrderStatusType::shipped:
        return {QColor(0xE8F5E9), QColor(0x2E7D32)};
    case BhgOrderStatusType::completed:
        return {AppThemeBuilder::withOpacity(scheme.primary, 0.12), scheme.primary};
    case BhgOrderStatusType::returned:
        return {QColor(0xF3E5F5), QColor(0x6A1B9A)};
    case BhgOrderStatusType::cancelled:
        return {scheme.errorContainer, scheme.onErrorContainer};
    }
    return {scheme.surfaceContainerHighest, scheme.onSurfaceVariant};
}

qreal OrderStatusBadge::paint(QPainter *painter, qreal left, qreal centerY, BhgOrderStatusType status,
                              const AppColorScheme &scheme, const QFont &base)
{
    const QFont font = badgeFont(base);
    const QString text = status.label();
    const QSizeF size = pillSize(text, font);
    const QRectF pill(left, centerY - size.height() / 2, size.width(), size.height());
    const Colors colors = _colors(scheme, status);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colors.background);
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setPen(colors.foreground);
    painter->setFont(font);
    painter->drawText(pill, Qt::AlignCenter, text);
    painter->restore();
    return size.width();
}

QSize OrderStatusBadge::sizeHint() const
{
    return pillSize(m_status.label(), badgeFont(font())).toSize() + QSize(1, 1);
}

void OrderStatusBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(&painter, 0, height() / 2.0, m_status,
          ProviderContainer::current().read(themeProvider).theme().colors, font());
}

#include "moc_OrderStatusBadge.cpp"
