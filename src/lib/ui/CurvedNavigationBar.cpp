/*
 * Paints a row of equally wide tabs with a raised disc over the current one, and turns clicks and
 * keys into the tapped signal. Input leaves the selection alone: the owner hears tapped and calls
 * setCurrentIndex, which starts the glide. The glide writes m_position, a tab number that may be
 * fractional, and paintEvent derives the bump, the disc and the fading of the icons from it.
 * m_current changes at once while m_position catches up, so during a glide the disc already
 * carries the new tab's icon.
 */
#include "CurvedNavigationBar.h"

#include "MaterialIcon.h"
#include "MessageBarHost.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

CurvedNavigationBar::CurvedNavigationBar(QList<Item> items, QWidget *parent)
    : QWidget(parent), m_items(std::move(items))
{
    setObjectName(QStringLiteral("curvedNavigationBar"));
    MessageBarHost::markBottomBar(this);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_glide.setDuration(250);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
}

// An index out of range or already current is ignored, so asking for the same tab again does not
// restart the glide.
void CurvedNavigationBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    // Stopped before the hidden case too, or a glide still running would overwrite the position
    // set there.
    m_glide.stop();
    if (!isVisible()) {
        m_position = index;
        update();
        return;
    }
    // Starts from where the bump stands, not from the old tab: sent back to tab 0 while at 1.3, it
    // turns round at 1.3 without a jump.
    m_glide.setStartValue(m_position);
    m_glide.setEndValue(qreal(index));
    m_glide.start();
}

void CurvedNavigationBar::setBadge(int index, const QString &badge)
{
    if (index < 0 || index >= count() || m_items[index].badge == badge)
        return;
    m_items[index].badge = badge;
    update();
}

// Both size hints are computed from the height and the raise, so the layout has to be told to ask
// for them again.
void CurvedNavigationBar::setMetrics(const Metrics &metrics)
{
    m_metrics = metrics;
    updateGeometry();
    update();
}

// The height is fixed by the size policy, so this one is what the layout gives: 50 + 25 = 75 with
// the default metrics. Five tabs ask for a width of 360 and can go down to 240.
QSize CurvedNavigationBar::sizeHint() const
{
    return {count() * 72, m_metrics.height + m_metrics.raise};
}

QSize CurvedNavigationBar::minimumSizeHint() const
{
    return {count() * 48, m_metrics.height + m_metrics.raise};
}

// Takes fractions: with four tabs on a width of 400, position 1.5 gives 200, halfway between the
// centres at 150 and 250. The max keeps an empty bar from dividing by zero.
qreal CurvedNavigationBar::itemCenterX(qreal position) const
{
    const qreal slot = qreal(width()) / std::max(1, count());
    return slot * (position + 0.5);
}

// Leaves out the strip above the bar into which the disc rises, though indexAt accepts a click
// there too.
QRect CurvedNavigationBar::itemRect(int index) const
{
    const qreal slot = qreal(width()) / std::max(1, count());
    return QRectF(slot * index, m_metrics.raise, slot, m_metrics.height).toRect();
}

int CurvedNavigationBar::indexAt(const QPoint &pos) const
{
    if (pos.y() < 0 || pos.y() >= height() || width() <= 0)
        return -1;
    // Multiplied before dividing, so whole numbers lose nothing: x 250 of 400 with four tabs is
    // 1000 / 400, tab 2. The clamp gives a point beyond either side to the nearest end tab.
    return std::clamp(int(pos.x() * count() / width()), 0, count() - 1);
}

void CurvedNavigationBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Acts on release, so a press dragged off above or below the bar yields -1 and picks nothing.
    const int index = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : -1;
    if (index >= 0)
        Q_EMIT tapped(index);
    else
        QWidget::mouseReleaseEvent(event);
}

void CurvedNavigationBar::keyPressEvent(QKeyEvent *event)
{
    int index = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        index = m_current - 1;
        break;
    case Qt::Key_Right:
        index = m_current + 1;
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = count() - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        index = m_current;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The arrows do not wrap: Left on the first tab gives -1 and Right on the last gives count(),
    // and both are dropped here.
    if (index >= 0 && index < count())
        Q_EMIT tapped(index);
}

void CurvedNavigationBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bar = palette().color(QPalette::Highlight);
    const QColor onBar = palette().color(QPalette::HighlightedText);
    const qreal top = m_metrics.raise;
    // The default curve of 80 gives 80 * 0.6 = 48, the largest disc; a curve of 60 gives 36.
    const qreal disc = std::clamp(m_metrics.curveSize * 0.6, 30.0, 48.0);
    // Measured from the widget's top edge, one pixel below it: a disc of 48 has its centre at 25.
    const qreal discCenterY = top - m_metrics.raise + disc / 2 + 1;
    const qreal cx = itemCenterX(m_position);
    const qreal half = m_metrics.curveSize * 0.8;

    // The bar with a smooth bump under the active tab's disc.
    QPainterPath shape;
    shape.moveTo(0, top);
    shape.lineTo(cx - half, top);
    // The control points beside the bar lie at the bar's top and those beside the peak at the
    // peak's height, so the curve is level at its ends and its middle and joins without a corner.
    shape.cubicTo(cx - half * 0.45, top, cx - disc * 0.7, discCenterY, cx, discCenterY);
    shape.cubicTo(cx + disc * 0.7, discCenterY, cx + half * 0.45, top, cx + half, top);
    shape.lineTo(width(), top);
    shape.lineTo(width(), height());
    shape.lineTo(0, height());
    shape.closeSubpath();
    p.fillPath(shape, bar);

    const bool compact = m_metrics.height < 50;
    // A size given in the metrics wins over the one chosen by height. The default height of 50 is
    // not compact, so it takes icons of 24 and labels of 11.
    const int iconSize = m_metrics.iconSize > 0 ? m_metrics.iconSize : compact ? 20 : 24;
    QFont labelFont = font();
    labelFont.setPixelSize(m_metrics.labelSize > 0 ? m_metrics.labelSize : compact ? 10 : 11);
    const qreal labelY = top + m_metrics.height - (compact ? 15 : 17);

    auto drawBadge = [&](const Item &item, QPointF iconTopRight) {
        if (item.badge.isEmpty())
            return;
        QFont badgeFont = labelFont;
        badgeFont.setPixelSize(9);
        badgeFont.setBold(true);
        const QFontMetricsF fm(badgeFont);
        const QRectF box(iconTopRight.x() - 4, iconTopRight.y() - 4, fm.horizontalAdvance(item.badge) + 6,
                         fm.height());
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::BrightText));
        p.drawRoundedRect(box, 4, 4);
        p.setFont(badgeFont);
        p.setPen(palette().color(QPalette::HighlightedText));
        p.drawText(box, Qt::AlignCenter, item.badge);
    };

    for (int i = 0; i < count(); ++i) {
        const Item &item = m_items[i];
        const qreal x = itemCenterX(i);
        // The tab the bump is leaving or reaching fades its own icon out as the disc arrives.
        const qreal closeness = std::max(0.0, 1.0 - std::abs(m_position - i));
        // Set again for each tab, as drawBadge leaves its own font and pen on the painter.
        p.setFont(labelFont);
        // Every label in the full ink: small text faded on the bar reads under 4.5:1 (the raised disc tells
        // the current tab).
        p.setPen(onBar);
        // The label may take its whole tab, and its font's height.
        const qreal slot = qreal(width()) / count();
        const qreal labelHeight = QFontMetricsF(labelFont).height();
        p.drawText(QRectF(x - slot / 2, labelY - labelHeight / 2, slot, labelHeight), Qt::AlignCenter,
                   QFontMetricsF(labelFont).elidedText(item.label, Qt::ElideRight, slot - 4));
        // At position 1.25 tab 1 draws its icon at a quarter of full opacity and tab 2 at three
        // quarters. The tab under a resting bump skips its icon and badge here, since the disc
        // carries them.
        if (closeness < 1) {
            p.setOpacity(1 - closeness);
            const QRectF icon(x - iconSize / 2.0, top + (compact ? 6 : 7), iconSize, iconSize);
            p.drawPixmap(icon.topLeft(),
                         MaterialIcon::pixmap(item.icon, onBar, iconSize, devicePixelRatioF()));
            // Restored before the badge, which thus stays in full colour while its icon fades.
            p.setOpacity(1);
            drawBadge(item, icon.topRight());
        }
    }

    // The raised disc with the active tab's icon, ringed in the window colour so it stands off the bar.
    const QRectF discBox(cx - disc / 2, discCenterY - disc / 2, disc, disc);
    p.setPen(QPen(palette().color(QPalette::Window), 3));
    p.setBrush(bar);
    p.drawEllipse(discBox);
    // An empty bar has m_current at 0 with no item behind it.
    if (m_current >= 0 && m_current < count()) {
        // A given size is held to 6 pixels less than the disc; without one, a disc of 48 takes an
        // icon of 26.
        const int discIcon = m_metrics.activeIconSize > 0 ? std::min(m_metrics.activeIconSize, int(disc) - 6)
                                                          : int(disc * 0.55);
        p.drawPixmap(QPointF(cx - discIcon / 2.0, discCenterY - discIcon / 2.0),
                     MaterialIcon::pixmap(m_items[m_current].icon, onBar, discIcon, devicePixelRatioF()));
        drawBadge(m_items[m_current], QPointF(cx + discIcon / 2.0, discCenterY - discIcon / 2.0));
    }
    // The focused bar rings its current tab in the ink of its labels, which reads on the bar.
    if (hasFocus()) {
        p.setPen(QPen(onBar, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(itemRect(m_current)).adjusted(3, 3, -3, -3), 8, 8);
    }
}

#include "moc_CurvedNavigationBar.cpp"
