/*
 * Draws the status pill, both as a widget and straight onto another painter for delegates.
 * paintEvent() goes through the same static paint() that delegates call, and sizeHint() measures
 * with the same font and padding helpers, so size and drawing agree. The colours are looked up
 * from the theme at each paint and nothing is cached.
 */
#include "OrderStatusBadge.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/BhgOrderTones.h"

#include <QPainter>

namespace {

QFont badgeFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// The padding is split evenly because the text is centred: 8 on each side, 3 above and below. Text
// 40 wide and 14 high gives a pill of 56 by 20.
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

const AppTone &OrderStatusBadge::tone(const AppTheme &theme, BhgOrderStatusType status)
{
    return BhgOrderTones::status(theme, status);
}

OrderStatusBadge::Colors OrderStatusBadge::_colors(const AppTheme &theme, BhgOrderStatusType status)
{
    const AppTone &statusTone = tone(theme, status);
    return {statusTone.container, statusTone.onContainer};
}

qreal OrderStatusBadge::paint(QPainter *painter, qreal left, qreal centerY, BhgOrderStatusType status,
                              const AppTheme &theme, const QFont &base)
{
    const QFont font = badgeFont(base);
    const QString text = status.label();
    const QSizeF size = pillSize(text, font);
    const QRectF pill(left, centerY - size.height() / 2, size.width(), size.height());
    const Colors colors = _colors(theme, status);
    // The painter may belong to a delegate that goes on drawing, so its pen, brush, font and
    // render hints are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colors.background);
    // A radius of half the height turns both ends into half circles.
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setPen(colors.foreground);
    painter->setFont(font);
    painter->drawText(pill, Qt::AlignCenter, text);
    painter->restore();
    return size.width();
}

QSize OrderStatusBadge::sizeHint() const
{
    // toSize() rounds to the nearest pixel and may round down: 56.4 becomes 56. The extra pixel
    // makes it 57, so the pill isn't cut off.
    return pillSize(m_status.label(), badgeFont(font())).toSize() + QSize(1, 1);
}

void OrderStatusBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(&painter, 0, height() / 2.0, m_status, currentTheme(), font());
}

#include "moc_OrderStatusBadge.cpp"
