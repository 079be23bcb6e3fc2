/*
 * Watches the mouse and wheel events of a scroll area's viewport and turns a long enough pull at
 * the top into one refreshRequested. Drags are measured from the press point and wheel turns are
 * summed; both end in pulled(), whose flag blocks repeats until a new pull begins. The events are
 * passed on, so the area still handles them.
 */
#include "PullToRefresh.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

PullToRefresh::PullToRefresh(QAbstractScrollArea *area) : QObject(area), m_area(area)
{
    area->viewport()->installEventFilter(this);
}

bool PullToRefresh::atTop() const
{
    const QScrollBar *bar = m_area->verticalScrollBar();
    return bar->value() == bar->minimum();
}

void PullToRefresh::pulled()
{
    if (m_fired)
        return;
    // Set before the signal, so that a slot which lets further events in cannot cause a second
    // request.
    m_fired = true;
    Q_EMIT refreshRequested();
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_fired = false;
        m_dragFrom.reset();
        if (mouse->button() == Qt::LeftButton && atTop())
            m_dragFrom = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragFrom && (mouse->buttons() & Qt::LeftButton) &&
            mouse->position().y() - m_dragFrom->y() >= pullDistance)
            pulled();
        break;
    }
    case QEvent::MouseButtonRelease:
        m_dragFrom.reset();
        break;
    case QEvent::Wheel: {
        const int dy = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (dy <= 0 || !atTop()) {
            // Scrolling down, or up within the content, starts a new pull.
            m_wheel = 0;
            m_fired = false;
            break;
        }
        m_wheel += dy;
        // At 120 units a notch, the second notch reaches 240.
        if (m_wheel >= wheelPull) {
            m_wheel = 0;
            pulled();
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_PullToRefresh.cpp"
