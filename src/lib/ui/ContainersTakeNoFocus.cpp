#include "ContainersTakeNoFocus.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace {

// The area whose content `widget` is, if any.
QScrollArea *areaHolding(QObject *widget)
{
    QObject *viewport = widget->parent();
    auto *area = viewport ? qobject_cast<QScrollArea *>(viewport->parent()) : nullptr;
    return area && area->widget() == widget ? area : nullptr;
}

// Content that grows or shrinks (a list that loads above, a message that opens) moves the control the user
// works in: one on show before stays on show. Application filters see the resize before the content's
// layout moves its children, so `focus` still stands where the user saw it.
void keepFocusInView(QScrollArea *area, QWidget *content)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !content->isAncestorOf(focus) || !focus->isVisible())
        return;
    const QRect seen(focus->mapTo(area->viewport(), QPoint()), focus->size());
    if (!seen.intersects(area->viewport()->rect()))
        return;
    QTimer::singleShot(0, area, [area, focus = QPointer<QWidget>(focus)] {
        if (focus && focus->hasFocus() && area->widget() && area->widget()->isAncestorOf(focus))
            area->ensureWidgetVisible(focus);
    });
}

} // namespace

bool ContainersTakeNoFocus::eventFilter(QObject *watched, QEvent *event)
{
    // A control reached by Tab comes into view: Qt scrolls to it only when the Tab started inside its area.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            auto *control = static_cast<QWidget *>(watched);
            for (QWidget *up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
                if (auto *area = qobject_cast<QScrollArea *>(up);
                    area && area->widget() && area->widget()->isAncestorOf(control))
                    area->ensureWidgetVisible(control);
        }
    }
    if (event->type() == QEvent::Resize)
        if (QScrollArea *area = areaHolding(watched))
            keepFocusInView(area, static_cast<QWidget *>(watched));
    // Lists and text boxes scroll too, but they are no QScrollArea, and the focus shows on them.
    if (event->type() == QEvent::Polish)
        if (auto *area = qobject_cast<QScrollArea *>(watched))
            area->setFocusPolicy(Qt::NoFocus);
    return QObject::eventFilter(watched, event);
}

#include "moc_ContainersTakeNoFocus.cpp"
