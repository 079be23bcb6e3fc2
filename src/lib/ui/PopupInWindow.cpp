/*
 * Catches the Show event of a combo box's popup window and fits the popup into the window that
 * holds the combo. The event filter picks out such popups by their parent and window type,
 * converts the window and the combo to global coordinates, and lets inside() work out the
 * rectangle. The event then goes on to its usual handling.
 */
#include "PopupInWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// `popup` placed within `window` (global coordinates), near `anchor`, the drop-down's own rectangle.
QRect inside(QRect popup, const QRect &window, const QRect &anchor)
{
    // The size is cut first because std::clamp needs a lower bound no greater than the upper one.
    // QRect::right() is left + width - 1, hence the + 1: in a window spanning 100 to 499, a popup
    // 150 wide may start at 350 at most.
    popup.setWidth(std::min(popup.width(), window.width()));
    popup.setHeight(std::min(popup.height(), window.height()));
    popup.moveLeft(std::clamp(popup.left(), window.left(), window.right() - popup.width() + 1));
    if (popup.bottom() > window.bottom() || popup.top() < window.top()) {
        if (anchor.bottom() + popup.height() <= window.bottom())
            popup.moveTop(anchor.bottom() + 1);
        else if (anchor.top() - popup.height() >= window.top())
            popup.moveBottom(anchor.top() - 1);
        else
            popup.moveBottom(window.bottom());
    }
    return popup;
}

} // namespace

bool PopupInWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *popup = static_cast<QWidget *>(watched);
    auto *combo = qobject_cast<QComboBox *>(popup->parentWidget());
    if (!combo || !popup->isWindow() || popup->windowType() != Qt::Popup)
        return QObject::eventFilter(watched, event);
    const QWidget *window = combo->window();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect anchor(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    if (const QRect placed = inside(popup->geometry(), area, anchor); placed != popup->geometry())
        popup->setGeometry(placed);
    return QObject::eventFilter(watched, event);
}
