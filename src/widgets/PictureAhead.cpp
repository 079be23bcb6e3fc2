/*
 * Folds repeated size changes into one posted call of the maker.
 */
#include "PictureAhead.h"

#include "widgets/TurnQueue.h"

#include <QWidget>

#include <utility>

PictureAhead::PictureAhead(QWidget *widget, std::function<void()> make)
    : m_widget(widget), m_make(std::move(make))
{
}

void PictureAhead::sizeChanged()
{
    if (m_asked || !m_widget->window()->isVisible())
        return;
    m_asked = true;
    TurnQueue::post(m_widget, [this] {
        // Cleared before the call, so a size change during m_make can post another turn.
        m_asked = false;
        m_make();
    });
}
