#pragma once

#include <QObject>

// A scroll area that holds widgets (a form's or a panel's frame, not a list or a text box) is no Tab stop
// and takes no click focus: Qt gives it the focus by default, and a stop on it shows nothing. Its controls
// take the focus, and a control reached by Tab is scrolled into view in every area that holds it; when the
// content grows or shrinks, the control with the focus stays on show if it was.
// Installed once on the application, so every such area obeys it.
class ContainersTakeNoFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
