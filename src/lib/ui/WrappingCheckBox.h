#pragma once

#include <QWidget>

class QCheckBox;

// A check box whose text wraps, for a phone's width; a click on the text ticks the box as a check box's own
// text does. The box carries the text as its accessible name.
class WrappingCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString &text, QWidget *parent = nullptr);

    QCheckBox *box() const { return m_box; }

private:
    QCheckBox *m_box;
};
