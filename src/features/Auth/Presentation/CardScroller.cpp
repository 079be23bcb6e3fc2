#include "CardScroller.h"

#include <QResizeEvent>
#include <QVBoxLayout>

CardScroller::CardScroller(QWidget *card, CardWidth width, int verticalMargin, QWidget *parent)
    : QScrollArea(parent), m_card(card), m_width(width)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, verticalMargin, 0, verticalMargin);
    layout->addStretch();
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();
    setWidget(content);
    // The page's backdrop shows through (setWidget turned the fill on).
    content->setAutoFillBackground(false);
}

void CardScroller::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    m_card->setFixedWidth(qMax(0, m_width.forAvailable(event->size().width())));
}

#include "moc_CardScroller.cpp"
