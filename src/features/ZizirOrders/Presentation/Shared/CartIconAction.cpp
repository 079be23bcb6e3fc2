#include "CartIconAction.h"

#include "lib/ui/MaterialIcon.h"

#include <QPainter>

namespace {
constexpr int IconSize = 24;
constexpr int BadgeFontSize = 11;
// White on this red reads at 4.8:1.
const QColor BadgeRed(0xD3, 0x2F, 0x2F);
} // namespace

CartIconAction::CartIconAction(const QString &countText, std::function<void()> onPressed, QWidget *parent)
    : QToolButton(parent), m_countText(countText)
{
    setObjectName(QStringLiteral("cartIconAction"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setIcon(MaterialIcon::icon(QStringLiteral("shopping_cart"), Qt::white));
    setIconSize(QSize(IconSize, IconSize));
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
    return {IconSize + 24, IconSize + 16};
}

void CartIconAction::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPixelSize(BadgeFontSize);
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int height = metrics.height() + 2;
    const int width = std::max(height, metrics.horizontalAdvance(m_countText) + 8);
    const QRect iconRect(QPoint((this->width() - IconSize) / 2, (this->height() - IconSize) / 2),
                         QSize(IconSize, IconSize));
    const QRect badge(std::min(iconRect.right() - height / 2, this->width() - width), 2, width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(BadgeRed);
    p.drawRoundedRect(badge, height / 2.0, height / 2.0);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, m_countText);
}

#include "moc_CartIconAction.cpp"
