#include "PictureAhead.h"

#include <QWidget>

PictureAhead::PictureAhead(QWidget *widget, std::function<void()> make) : m_widget(widget)
{
    m_turn.setSingleShot(true);
    QObject::connect(&m_turn, &QTimer::timeout, widget, std::move(make));
}

void PictureAhead::sizeChanged()
{
    if (m_widget->window()->isVisible())
        m_turn.start();
}
