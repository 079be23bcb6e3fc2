#pragma once

#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

// The body of a form, 16 in from its edges: from `splitWidth` a flexible left column and, 16 apart, a
// right column `rightWidth` wide; below that width one column, the left one's cards above the right one's.
class FormColumns : public QWidget {
    Q_OBJECT
public:
    FormColumns(int splitWidth, int rightWidth, QWidget *parent = nullptr);

    QVBoxLayout *left() const { return m_left; }
    QVBoxLayout *right() const { return m_right; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_twoColumnWidth;
    int m_rightWidth;
    QBoxLayout *m_columns;
    QWidget *m_rightColumn;
    QVBoxLayout *m_left;
    QVBoxLayout *m_right;
};
