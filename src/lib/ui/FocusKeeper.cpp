#include "FocusKeeper.h"

#include <QApplication>
#include <QWidget>

#include <limits>
#include <utility>

namespace {

constexpr char leavingProperty[] = "focusLeaves";
constexpr char scopeProperty[] = "focusScope";

bool leaves(const QWidget *widget)
{
    return widget && widget->property(leavingProperty).toBool();
}

// The page or overlay a control belongs to: a marked page or overlay, or its window.
QWidget *scopeOf(QWidget *widget)
{
    QWidget *up = widget;
    while (up && !up->isWindow() && !up->property(scopeProperty).toBool())
        up = up->parentWidget();
    return up;
}

bool takesFocusInstead(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy() && !leaves(widget);
}

} // namespace

FocusKeeper::FocusKeeper(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // A move made from a control still on show is the user's or the code's own choice; one made from a
        // control gone or hidden, or to nothing, is the chain's.
        const bool chains = !old || !old->isVisible();
        if (chains) {
            m_chainChoice = now;
            redirectSoon();
            return;
        }
        // A choice made since settles a hand-over still pending, even onto a control that leaves.
        m_handOverPending = false;
        if (now && !leaves(now))
            keep(now);
    });
}

void FocusKeeper::markLeaving(QWidget *control)
{
    control->setProperty(leavingProperty, true);
}

void FocusKeeper::markScope(QWidget *scope)
{
    scope->setProperty(scopeProperty, true);
}

void FocusKeeper::keep(QWidget *focused)
{
    if (focused->isWindow())
        return;
    QWidget *scope = scopeOf(focused);
    if (!m_lastAreas.contains(scope))
        connect(scope, &QObject::destroyed, this, [this](QObject *gone) { m_lastAreas.remove(gone); });
    m_lastAreas.insert(scope, QRect(focused->mapTo(scope, QPoint()), focused->size()));
    m_scopes.removeAll(scope);
    m_scopes.removeAll(nullptr);
    m_scopes.append(scope);
}

QWidget *FocusKeeper::lastScopeOnShow() const
{
    for (auto it = m_scopes.crbegin(); it != m_scopes.crend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

void FocusKeeper::redirectSoon()
{
    m_handOverPending = true;
    if (m_redirectQueued)
        return;
    m_redirectQueued = true;
    // Once the change under way is over: a page or overlay may still be building what takes the focus.
    QMetaObject::invokeMethod(this, &FocusKeeper::redirect, Qt::QueuedConnection);
}

void FocusKeeper::redirect()
{
    m_redirectQueued = false;
    if (!std::exchange(m_handOverPending, false))
        return;
    // The layouts the change left pending first: a control taking the focus may show a ring, and a
    // layout run in the midst of that may remake the very rows it stands in.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *focused = QApplication::focusWidget();
    // A control the code chose since (a card's first field, the control that opened a closed overlay)
    // keeps the focus; the chain's own choice gives way to the nearest.
    const bool chainsChoice = focused && focused == m_chainChoice;
    m_chainChoice = nullptr;
    const bool rests = focused && !leaves(focused) && !focused->isWindow();
    if (rests && !chainsChoice) {
        keep(focused);
        return;
    }
    // The page or overlay the focus landed in, or, where it landed nowhere, the one the user worked in.
    QWidget *scope = focused && !focused->isWindow() ? scopeOf(focused) : lastScopeOnShow();
    if (!scope || !scope->isVisible() || !scope->isActiveWindow() || !m_lastAreas.contains(scope)) {
        if (rests)
            keep(focused);
        return;
    }
    const QRect last = m_lastAreas.value(scope);
    // The nearest control, a row below counting before one above: the next row, the field that took the
    // place of a button.
    QWidget *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (QWidget *candidate : scope->findChildren<QWidget *>()) {
        if (!takesFocusInstead(candidate) || scopeOf(candidate) != scope)
            continue;
        const QRect area(candidate->mapTo(scope, QPoint()), candidate->size());
        const int dy = area.top() - last.top();
        const qint64 distance = qint64(dy >= 0 ? dy : -2 * dy) * 4 + qAbs(area.left() - last.left());
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    if (nearest)
        nearest->setFocus(Qt::OtherFocusReason);
    else if (rests)
        keep(focused);
}
