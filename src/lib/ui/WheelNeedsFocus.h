#pragma once

#include <QObject>

// A closed drop-down never takes the mouse wheel; spin boxes and sliders take it only while they have the
// keyboard focus. A refused wheel goes on to what holds them, so a page scrolls past them instead of
// changing their value. A wheel never gives them the focus either (a click or Tab does). Installed once
// on the application, so every control obeys it.
class WheelNeedsFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
