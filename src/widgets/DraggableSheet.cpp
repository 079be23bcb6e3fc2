/*
 * Keeps a widget pinned to the bottom edge of its host, with its height derived from one stored
 * share, m_factor. Direct sets, animation ticks, drag moves and snapping all go through apply(),
 * which clamps, stores, lays out and then signals. A resize of the host goes straight to place(),
 * because the pixels change but the share does not, so no signal is sent.
 */
#include "DraggableSheet.h"

#include "core/theme/ThemeNotifier.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

DraggableSheet::DraggableSheet(QWidget *host, const Heights &heights)
    : QWidget(host), m_host(host), m_heights(heights), m_factor(heights.start),
      m_animation(new QVariantAnimation(this))
{
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { apply(value.toDouble()); });
    // Interpolation may miss the target by a rounding step: a move ends exactly on it.
    connect(m_animation, &QVariantAnimation::finished, this,
            [this] { apply(m_animation->endValue().toDouble()); });
    host->installEventFilter(this);
    place();
}

void DraggableSheet::setSize(double factor)
{
    m_animation->stop();
    apply(factor);
}

void DraggableSheet::animateTo(double factor, std::chrono::milliseconds duration)
{
    m_animation->stop();
    {
        // A finished move reports its value again when its ends change: the sheet would jump.
        const QSignalBlocker quiet(m_animation);
        m_animation->setDuration(int(std::max<qint64>(duration.count(), 1)));
        m_animation->setStartValue(m_factor);
        // Clamping the target here keeps the curve whole: with a maximum of 0.9, a move to 1.5
        // eases out at 0.9 instead of hitting the limit at speed.
        m_animation->setEndValue(std::clamp(factor, m_heights.min, m_heights.max));
    }
    m_animation->start();
}

void DraggableSheet::addDragHandle(QWidget *handle)
{
    handle->setCursor(Qt::SizeVerCursor);
    handle->installEventFilter(this);
}

QWidget *DraggableSheet::roomBelow()
{
    if (!m_room) {
        m_room = new QWidget(m_host);
        m_room->setObjectName(QStringLiteral("sheetRoom"));
        place();
    }
    return m_room;
}

QWidget *DraggableSheet::grabBar(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setFixedSize(40, 4);
    followTheme(bar, [bar](const AppTheme &theme) {
        bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                               .arg(AppThemeBuilder::css(theme.colors.outlineVariant)));
    });
    return bar;
}

void DraggableSheet::apply(double factor)
{
    const double clamped = std::clamp(factor, m_heights.min, m_heights.max);
    if (clamped == m_factor)
        return;
    m_factor = clamped;
    place();
    Q_EMIT sizeChanged(m_factor);
}

// With a host 800 high, a share of 0.45 gives 360, but a minimum hint of 400 raises that to 400; a
// host only 300 high caps this floor at 300. The stored share stays as it was.
int DraggableSheet::heightAt(double factor) const
{
    // Never lower than its content needs: a squeezed layout cuts the header's controls.
    return std::max(int(std::lround(m_host->height() * factor)),
                    std::min(minimumSizeHint().height(), m_host->height()));
}

void DraggableSheet::place()
{
    const int height = heightAt(m_factor);
    setGeometry(0, m_host->height() - height, m_host->width(), height);
    if (m_room)
        m_room->setFixedHeight(heightAt(m_heights.min));
}

void DraggableSheet::settle()
{
    if (m_heights.snaps.isEmpty())
        return;
    QList<double> stops = m_heights.snaps;
    stops << m_heights.min << m_heights.max;
    // On a tie min_element keeps the earlier entry, and the snaps stand before the limits: with a
    // snap at 0.5, limits of 0.25 and 1 and the sheet at 0.75, it goes to 0.5.
    const double nearest = *std::min_element(stops.begin(), stops.end(), [this](double a, double b) {
        return std::abs(a - m_factor) < std::abs(b - m_factor);
    });
    apply(nearest);
}

bool DraggableSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Resize)
            place();
        return false;
    }
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress) {
        m_animation->stop();
        // Global coordinates, because the handle moves with the sheet and a local position would
        // shift under a still pointer.
        m_dragY = int(static_cast<QMouseEvent *>(event)->globalPosition().y());
        return true;
    }
    if (type == QEvent::MouseMove && m_dragY >= 0) {
        const int y = int(static_cast<QMouseEvent *>(event)->globalPosition().y());
        if (m_host->height() > 0)
            apply(m_factor - double(y - m_dragY) / m_host->height()); // dragging down shrinks the sheet
        // Each move counts from the last one, also past a limit, so the sheet answers at once when
        // the pointer turns back.
        m_dragY = y;
        return true;
    }
    if (type == QEvent::MouseButtonRelease && m_dragY >= 0) {
        m_dragY = -1;
        settle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DraggableSheet::paintEvent(QPaintEvent *)
{
    constexpr qreal radius = 16;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The shape runs 16 below the widget, so its lower corners are clipped and only the upper ones
    // look round.
    path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius), radius, radius);
    painter.fillPath(path, currentThemeColors().surface);
}

#include "moc_DraggableSheet.cpp"
