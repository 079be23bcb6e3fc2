#include "ResponsiveBuilder.h"

#include <QResizeEvent>
#include <QVBoxLayout>

ResponsiveBuilder::ResponsiveBuilder(Builder mobile, Builder tabletPortrait, Builder tabletLandscape,
                                     Builder desktop, QWidget *parent)
    : QWidget(parent), m_builders{std::move(mobile), std::move(tabletPortrait), std::move(tabletLandscape),
                                  std::move(desktop)}
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void ResponsiveBuilder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuild();
}

void ResponsiveBuilder::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    rebuild();
}

void ResponsiveBuilder::rebuild()
{
    const ScreenSize size = screenSizeOf(width());
    if (m_shown == size)
        return;
    int index = int(size);
    while (index > 0 && !m_builders[index])
        --index;
    QWidget *next = m_builders[index] ? m_builders[index]() : nullptr;
    if (!next)
        return;
    m_shown = size;
    // The old layout goes now: a layout's state lives in the page, not in the layout.
    delete m_current;
    m_current = next;
    layout()->addWidget(next);
    next->show();
    Q_EMIT layoutChanged(next);
}
