#include "PlainTextLabels.h"

#include <QEvent>
#include <QLabel>

bool PlainTextLabels::eventFilter(QObject *watched, QEvent *event)
{
    // A label is polished before it is first shown; Qt's own guess (AutoText) would take any text that
    // looks like markup for markup.
    if (event->type() == QEvent::Polish) {
        if (auto *label = qobject_cast<QLabel *>(watched); label && label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
    }
    return QObject::eventFilter(watched, event);
}
