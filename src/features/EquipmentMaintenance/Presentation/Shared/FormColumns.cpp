/*
 * Places two columns side by side or one above the other, depending on a measured width. That
 * width is either this widget's own, taken in resizeEvent, or that of a form given to splitBy and
 * observed through an event filter; both end in arrange.
 */
#include "FormColumns.h"

#include <QBoxLayout>
#include <QResizeEvent>

FormColumns::FormColumns(int splitWidth, int rightWidth, QWidget *parent)
    : QWidget(parent), m_twoColumnWidth(splitWidth), m_rightWidth(rightWidth)
{
    auto *leftColumn = new QWidget;
    m_left = new QVBoxLayout(leftColumn);
    m_left->setContentsMargins(0, 0, 0, 0);
    m_left->setSpacing(16);
    m_rightColumn = new QWidget;
    m_right = new QVBoxLayout(m_rightColumn);
    m_right->setContentsMargins(0, 0, 0, 0);
    m_right->setSpacing(16);
    m_columns = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_columns->setContentsMargins(16, 16, 16, 16);
    m_columns->setSpacing(16);
    m_columns->addWidget(leftColumn, 1);
    m_columns->addWidget(m_rightColumn);
}

void FormColumns::splitBy(QWidget *form)
{
    m_measured = form;
    form->installEventFilter(this);
    // The filter reports only later resizes, so the present width is applied at once.
    arrange(form->width());
}

bool FormColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_measured && event->type() == QEvent::Resize)
        arrange(static_cast<QResizeEvent *>(event)->size().width());
    // The event is only observed; the form still handles it.
    return QWidget::eventFilter(watched, event);
}

void FormColumns::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_measured == this)
        arrange(event->size().width());
}

void FormColumns::arrange(int width)
{
    // With a split width of 900, 900 gives two columns and 899 one. Equal minimum and maximum fix
    // the right column's width; stacked, both limits are lifted again.
    const bool wide = width >= m_twoColumnWidth;
    m_columns->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_rightColumn->setMinimumWidth(wide ? m_rightWidth : 0);
    m_rightColumn->setMaximumWidth(wide ? m_rightWidth : QWIDGETSIZE_MAX);
}
