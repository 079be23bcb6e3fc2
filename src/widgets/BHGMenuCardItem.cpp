/*
 * Paints one menu card by hand and drives its whole look from one animated number t, 0 at rest and
 * 1 when highlighted. Pointer and focus events meet in setHovered, which turns the animation
 * forward or backward; each new value asks for a repaint, and paintEvent works out size, colours
 * and glow from it. A left click or an activating key runs the stored tap through Zone::guard.
 * Theme colours are read during painting, so a theme change needs no more than a repaint.
 */
#include "BHGMenuCardItem.h"

#include "BrandLook.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

// Blends each channel in a straight line, alpha included: t = 0 gives `from`, t = 1 gives `to`,
// and a red of 0.2 going to 0.6 is 0.4 at t = 0.5. Keep t within 0..1, or a channel can leave the
// range that fromRgbF accepts.
QColor mix(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(
        from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
        from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

// At most two lines, the second cut with an ellipsis.
QStringList twoLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    const QFontMetrics metrics(font);
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width has to be set before the line's length is read, because this is what breaks
        // the text.
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // The second line takes all the text that is left, not just what fits, so that
            // elidedText sees the overflow and adds the ellipsis. simplified() turns line breaks
            // in that rest into spaces.
            lines << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

BHGMenuCardItem::BHGMenuCardItem(UserAppDrawerMenuModel entry, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), m_entry(std::move(entry)), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("menuCard"));
    // The title is painted rather than held by a child label, so assistive tools get it from here.
    setAccessibleName(m_entry.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    m_hover.setDuration(animationMs);
    m_hover.setEasingCurve(QEasingCurve::OutCubic);
    m_hover.setStartValue(0.0);
    m_hover.setEndValue(1.0);
    connect(&m_hover, &QVariantAnimation::valueChanged, this, [this] { update(); });
    followTheme(this, [this](const AppTheme &) { update(); });
}

void BHGMenuCardItem::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    // Turning round in mid-run continues from the present value: a leave at t = 0.4 fades from 0.4
    // back to 0 without a jump.
    m_hover.setDirection(hovered ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (m_hover.state() != QAbstractAnimation::Running)
        m_hover.start();
}

void BHGMenuCardItem::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void BHGMenuCardItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // A focused card stays highlighted when the pointer leaves; focusOutEvent does the reverse for
    // a card still under the pointer.
    setHovered(hasFocus());
}

void BHGMenuCardItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    setHovered(true);
}

void BHGMenuCardItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    setHovered(underMouse());
}

void BHGMenuCardItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the widget after a press cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        Zone::guard(m_onTap);
    QWidget::mouseReleaseEvent(event);
}

void BHGMenuCardItem::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        m_onTap) {
        Zone::guard(m_onTap);
        // Returning here keeps a handled key from the base class, which would pass it on to the
        // parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

void BHGMenuCardItem::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    const qreal t = m_hover.currentValue().toReal();
    // In a cell 208 wide the card is 200 at rest, 204 at t = 0.5 (scale 1.02) and 208 when fully
    // highlighted.
    const qreal scale = 1 + (hoverScale - 1) * t;
    // The card is laid out at 1/1.04 of its cell so that it can grow inside it.
    const QSizeF size = QSizeF(rect().size()) / hoverScale * scale;
    const QRectF card(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor glow = c.primary;
    // Opacity runs from 0.08 to 0.30. The glow is drawn first and 2 pixels lower, so the card
    // covers all but its lower rim.
    glow.setAlphaF(0.08 + 0.22 * t);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(card.translated(0, 2), 14, 14);

    const QColor fill = mix(theme.cardBackground, c.primary, t);
    const QColor border = mix(c.outlineVariant, c.primary, t);
    const QColor ink = mix(c.primary, c.onPrimary, t);
    const QColor text = mix(c.onSurface, c.onPrimary, t);
    painter.setBrush(fill);
    painter.setPen(QPen(border, 1.5));
    // The inset of 0.75 is half the pen's width, which keeps the whole border inside the card.
    painter.drawRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);

    const QPixmap icon = MaterialIcon::pixmap(m_entry.icon, ink, 32, devicePixelRatioF());
    QFont font = BrandLook::textFont(11, QFont::Bold);
    const QStringList lines = twoLines(m_entry.title, font, int(card.width()) - 16);
    const int lineHeight = QFontMetrics(font).height();
    // Icon, gap and text are centred as one block: two lines of 14 make 32 + 8 + 28 = 68, so the
    // icon starts 34 above the middle.
    const qreal contentHeight = 32 + 8 + lineHeight * lines.size();
    qreal y = card.center().y() - contentHeight / 2;
    painter.drawPixmap(QPointF(card.center().x() - 16, y), icon);
    y += 40;
    painter.setFont(font);
    painter.setPen(text);
    for (const QString &line : lines) {
        painter.drawText(QRectF(card.left() + 8, y, card.width() - 16, lineHeight), Qt::AlignCenter, line);
        y += lineHeight;
    }
    if (hasFocus()) {
        painter.setPen(QPen(c.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(-2, -2, 2, 2), 16, 16);
    }
}

#include "moc_BHGMenuCardItem.cpp"
