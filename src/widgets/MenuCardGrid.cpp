/*
 * Lays cards out in equal-width columns filling the grid's whole width. addCard and resizeEvent
 * both end in placeCards, which sets the geometry by hand, while heightForWidth reports the
 * matching height to an outer layout. Both take their column count from columnsFor, so the two
 * must keep using the same metrics.
 */
#include "MenuCardGrid.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

MenuCardGrid::MenuCardGrid(Metrics metrics, QWidget *parent) : QWidget(parent), m_metrics(metrics)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int MenuCardGrid::columnsFor(int width, const Metrics &metrics)
{
    // With the home metrics, 172 wide gives 1 column and 173 gives 2. The floor of 1 keeps a zero
    // width from causing a division by zero in the callers.
    return qMax(1, int(std::ceil(double(width) / (metrics.maxCardWidth + metrics.spacing))));
}

QScrollArea *MenuCardGrid::inScrollArea(int margin)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    // The layout moves the grid under `content`, which the scroll area then owns. The scroll area
    // itself has no parent yet, so the caller must place it.
    column->addWidget(this);
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

void MenuCardGrid::addCard(QWidget *card)
{
    card->setParent(this);
    m_cards << card;
    placeCards();
    // One more card can add a row, so the outer layout has to ask for the height again.
    updateGeometry();
}

int MenuCardGrid::heightForWidth(int width) const
{
    const int columns = columnsFor(width, m_metrics);
    // Rounds up: 7 cards in 3 columns make 3 rows, 3 * 120 + 2 * 12 = 384 high. No cards give 0,
    // not a negative gap.
    const int rows = (int(m_cards.size()) + columns - 1) / columns;
    return rows == 0 ? 0 : rows * m_metrics.cardHeight + (rows - 1) * m_metrics.spacing;
}

QSize MenuCardGrid::sizeHint() const
{
    const int width = (m_metrics.maxCardWidth + m_metrics.spacing) * 2;
    return {width, heightForWidth(width)};
}

void MenuCardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCards();
}

void MenuCardGrid::placeCards()
{
    const int columnCount = columns();
    const int spacing = m_metrics.spacing;
    const double cardWidth = (width() - spacing * (columnCount - 1)) / double(columnCount);
    for (int i = 0; i < m_cards.size(); ++i) {
        const int row = i / columnCount;
        const int column = i % columnCount;
        // Both edges are rounded, not the width, so rounding errors don't add up: 400 wide in 3
        // columns gives 0-125, 137-263 and 275-400, with both gaps still 12.
        const int left = int(std::round(column * (cardWidth + spacing)));
        const int right = int(std::round(column * (cardWidth + spacing) + cardWidth));
        m_cards[i]->setGeometry(left, row * (m_metrics.cardHeight + spacing), right - left,
                                m_metrics.cardHeight);
        m_cards[i]->show();
    }
}

#include "moc_MenuCardGrid.cpp"
