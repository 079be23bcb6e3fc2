#include "WheelNeedsFocus.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>

namespace {

// A control whose value the wheel changes; scroll bars are how pages scroll, so they keep the wheel.
QWidget *valueControl(QObject *object)
{
    if (qobject_cast<QComboBox *>(object) || qobject_cast<QAbstractSpinBox *>(object) ||
        (qobject_cast<QAbstractSlider *>(object) && !qobject_cast<QScrollBar *>(object)))
        return static_cast<QWidget *>(object);
    return nullptr;
}

} // namespace

bool WheelNeedsFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // Qt hands a control with this policy the focus before the wheel event itself.
        if (QWidget *control = valueControl(watched); control && control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        break;
    case QEvent::Wheel:
        // A drop-down keeps the focus after a pick with the mouse, where the pointer still lies: its value
        // changes only by a pick in its open list or by the keyboard.
        if (QWidget *control = valueControl(watched);
            control && (qobject_cast<QComboBox *>(control) || !control->hasFocus())) {
            // Refused, Qt offers the event to the control's parents in turn.
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
