/*
 * Paints a tool button's shopping-cart icon and lays a count badge over it. The constructor fixes
 * the icon, the cursor and the click action; afterwards only the count text changes, through
 * setCountText(). A changed text schedules a repaint, and paintEvent() measures the badge anew
 * from the text it finds then.
 */
#include "CartIconAction.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QPainter>

namespace {
constexpr int cartIconSize = 24;
constexpr int badgeFontSize = 11;
} // namespace

CartIconAction::CartIconAction(const QString &countText, std::function<void()> onPressed, QWidget *parent)
    : QToolButton(parent), m_countText(countText)
{
    setObjectName(QStringLiteral("cartIconAction"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    BrandLook::setIcon(this, QStringLiteral("shopping_cart"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    setIconSize(QSize(cartIconSize, cartIconSize));
    setAccessibleName(tr("Cart"));
    setToolTip(tr("Cart"));
    connect(this, &QToolButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed)
            onPressed();
    });
}

void CartIconAction::setCountText(const QString &countText)
{
    if (countText == m_countText)
        return;
    m_countText = countText;
    update();
}

QSize CartIconAction::sizeHint() const
{
    return {cartIconSize + 24, cartIconSize + 16};
}

void CartIconAction::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPixelSize(badgeFontSize);
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int height = metrics.height() + 2;
    // At least as wide as it is high, so that one digit gets a round badge; longer text stretches
    // it, with 4 pixels left on each side.
    const int width = std::max(height, metrics.horizontalAdvance(m_countText) + 8);
    const QRect iconRect(QPoint((this->width() - cartIconSize) / 2, (this->height() - cartIconSize) / 2),
                         QSize(cartIconSize, cartIconSize));
    // Starts half a badge height left of the icon's right edge. In a button 48 wide, a badge 16
    // high starts at 27, but one 30 wide is moved left to 18 to stay inside.
    const QRect badge(std::min(iconRect.right() - height / 2, this->width() - width), 2, width, height);
    p.setPen(Qt::NoPen);
    const AppTone &danger = currentTheme().danger;
    p.setBrush(danger.color);
    p.drawRoundedRect(badge, height / 2.0, height / 2.0);
    p.setPen(danger.onColor);
    p.drawText(badge, Qt::AlignCenter, m_countText);
}

#include "moc_CartIconAction.cpp"
