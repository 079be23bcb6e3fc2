#pragma once

#include <QDialog>

class QToolButton;

// A picture shown full size over the app window: frameless on black (the scrim's colour, opaque), it covers
// its parent's window and follows it when that window is moved or resized, with or without a window
// manager. Its close button and Esc close it. The photo gallery's viewer and a procedure picture's viewer
// are both one.
class FullWindowView : public QDialog {
    Q_OBJECT
public:
    FullWindowView(const QString &objectName, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The round close button in the scrim's ink, for the view's top-right corner.
    QToolButton *closeButton(const QString &objectName);

private:
    void coverWindow();
};
