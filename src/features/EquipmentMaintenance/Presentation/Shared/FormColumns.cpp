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

void FormColumns::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= m_twoColumnWidth;
    m_columns->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_rightColumn->setMinimumWidth(wide ? m_rightWidth : 0);
    m_rightColumn->setMaximumWidth(wide ? m_rightWidth : QWIDGETSIZE_MAX);
}
