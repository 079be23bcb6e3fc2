#include "ContainersTakeNoFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QScrollArea>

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
    // Lists and text boxes scroll too, but they are no QScrollArea, and the focus shows on them.
    if (event->type() == QEvent::Polish)
        if (auto *area = qobject_cast<QScrollArea *>(watched))
            area->setFocusPolicy(Qt::NoFocus);
    return QObject::eventFilter(watched, event);
}

#include "moc_ContainersTakeNoFocus.cpp"
