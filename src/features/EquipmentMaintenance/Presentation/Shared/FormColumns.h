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
    // Splits by `form`'s width instead of its own, so that the form's scroll bar does not move the split.
    void splitBy(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(int width);

    QWidget *m_measured = this;
    int m_twoColumnWidth;
    int m_rightWidth;
    QBoxLayout *m_columns;
    QWidget *m_rightColumn;
    QVBoxLayout *m_left;
    QVBoxLayout *m_right;
};
