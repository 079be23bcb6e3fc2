#pragma once

#include <QWidget>

class QCheckBox;

// A check box (or a switch drawn over one) whose text wraps, for a phone's width; a click on the text ticks
// the box as a check box's own text does. The box, given without a text of its own, carries the text as its
// accessible name.
class WrappingCheckBox : public QWidget {
    Q_OBJECT
public:
    WrappingCheckBox(const QString &text, QCheckBox *box, QWidget *parent = nullptr);

    QCheckBox *box() const { return m_box; }

private:
    QCheckBox *m_box;
};
