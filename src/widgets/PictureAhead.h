#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

// Makes a widget's costly picture (a blur, a pattern) on a turn of its own once the widget has a new size
// in a shown window, so that the paint after it only draws the picture. A page built ahead
// (Navigator::prepareNamed) is laid out in the shown window, so it gets its pictures while unseen. Asked
// several times before its turn, it makes the picture once; a paint that comes first makes it itself.
class PictureAhead {
public:
    PictureAhead(QWidget *widget, std::function<void()> make);
    Q_DISABLE_COPY_MOVE(PictureAhead)

    // After a change of the widget's size.
    void sizeChanged();

private:
    QWidget *m_widget;
    std::function<void()> m_make;
    bool m_asked = false;
};
