#include "FocusTrap.h"

#include "FocusKeeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

FocusTrap::FocusTrap(QWidget *overlay)
    : QObject(overlay), m_overlay(overlay), m_before(QApplication::focusWidget())
{
    FocusKeeper::markScope(overlay);
    // Focus can reach a widget beneath by many paths; its arrival is the one place they all pass.
    qApp->installEventFilter(this);
}

void FocusTrap::release()
{
    if (m_before && m_before->isVisible() && m_before->isEnabled())
        m_before->setFocus(Qt::OtherFocusReason);
}

bool FocusTrap::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType() || !m_overlay->isVisible())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!isBeneath(widget))
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    QWidget *target = edgeControl(reason != Qt::BacktabFocusReason);
    target->setFocus(reason);
    // The widget beneath never learns it was passed through.
    return true;
}

bool FocusTrap::isBeneath(QWidget *widget) const
{
    if (widget == m_overlay || m_overlay->isAncestorOf(widget) || widget->window() != m_overlay->window())
        return false;
    // A sibling raised over the overlay (a further dialog, a busy overlay) is above it, not beneath.
    QWidget *parent = m_overlay->parentWidget();
    QWidget *sibling = widget;
    while (sibling && sibling->parentWidget() != parent)
        sibling = sibling->parentWidget();
    if (!sibling || sibling == parent)
        return true;
    const QObjectList &stacked = parent->children();
    return stacked.indexOf(sibling) < stacked.indexOf(m_overlay);
}

QWidget *FocusTrap::edgeControl(bool first) const
{
    QWidget *found = nullptr;
    for (QWidget *w = m_overlay->nextInFocusChain(); w != m_overlay; w = w->nextInFocusChain()) {
        if (!m_overlay->isAncestorOf(w))
            continue;
        const bool takesTab = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && w->isVisible() && w->isEnabled() && !w->focusProxy()) {
            found = w;
            if (first)
                break;
        }
    }
    return found ? found : m_overlay;
}
