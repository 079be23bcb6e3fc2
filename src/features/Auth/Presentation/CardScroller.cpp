#include "CardScroller.h"

#include <QResizeEvent>
#include <QVBoxLayout>

CardScroller::CardScroller(QWidget *card, CardWidth width, int verticalMargin, QWidget *parent)
    : QScrollArea(parent), m_card(card), m_width(width)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card's controls take the focus, and Tab scrolls each into view; a stop on the area itself would
    // show no focus at all.
    setFocusPolicy(Qt::NoFocus);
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

bool CardScroller::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        const int available = static_cast<QResizeEvent *>(event)->size().width();
        m_card->setFixedWidth(qBound(0, m_width.forAvailable(available), available));
    }
    return QScrollArea::viewportEvent(event);
}

#include "moc_CardScroller.cpp"
