/*
 * Puts a given check box beside a word-wrapping label, top-aligned so that it stays at the first
 * line. The label turns a left click into the box's own click(), so the box's signals fire as
 * usual.
 */
#include "WrappingCheckBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

class BoxText : public QLabel {
public:
    BoxText(const QString &text, QCheckBox *box) : QLabel(text), m_box(box)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press dragged off the text before its release does not count.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box->click();
    }

private:
    QCheckBox *m_box;
};

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString &text, QCheckBox *box, QWidget *parent)
    : QWidget(parent), m_box(box)
{
    m_box->setParent(this);
    m_box->setAccessibleName(text);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_box, 0, Qt::AlignTop);
    row->addWidget(new BoxText(text, m_box), 1);
}

#include "moc_WrappingCheckBox.cpp"
