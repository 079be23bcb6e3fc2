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

    // The backing's colour: the scrim's, dense enough that the scrim's ink at 70 % reads at 4.5:1 over white.
    static QColor backingColor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The round close button in the scrim's ink on a disc of the scrim's colour, for the view's top-right
    // corner: it reads on a light picture as on a dark one.
    QToolButton *closeButton(const QString &objectName);
    // `content` on a rounded backing of the scrim's colour, so that light ink over the picture reads on any
    // picture.
    static QWidget *backed(QWidget *content);

private:
    void coverWindow();
};
