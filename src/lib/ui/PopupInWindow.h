#pragma once

#include <QObject>

// A drop-down's open list stays inside the window that holds the drop-down: Qt keeps it inside the
// screen only, so a list as wide as the window, or one opened near an edge, ran past the window and over
// what lies beside it. As wide and as tall as the window at most; below the drop-down when it fits there,
// else above it, else against the window's lower edge. Installed once on the application.
class PopupInWindow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
