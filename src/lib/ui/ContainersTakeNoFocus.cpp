#include "ContainersTakeNoFocus.h"

#include <QEvent>
#include <QScrollArea>

bool ContainersTakeNoFocus::eventFilter(QObject *watched, QEvent *event)
{
    // Lists and text boxes scroll too, but they are no QScrollArea, and the focus shows on them.
    if (event->type() == QEvent::Polish)
        if (auto *area = qobject_cast<QScrollArea *>(watched))
            area->setFocusPolicy(Qt::NoFocus);
    return QObject::eventFilter(watched, event);
}

#include "moc_ContainersTakeNoFocus.cpp"
