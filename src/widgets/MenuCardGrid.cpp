#include "MenuCardGrid.h"

#include <QResizeEvent>

#include <cmath>

MenuCardGrid::MenuCardGrid(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int MenuCardGrid::columnsFor(int width)
{
    return qMax(1, int(std::ceil(double(width) / CellWidth)));
}

void MenuCardGrid::addCard(QWidget *card)
{
    card->setParent(this);
    m_cards << card;
    placeCards();
    updateGeometry();
}

int MenuCardGrid::heightForWidth(int width) const
{
    const int columns = columnsFor(width);
    const int rows = (int(m_cards.size()) + columns - 1) / columns;
    return rows == 0 ? 0 : rows * CardHeight + (rows - 1) * Spacing;
}

QSize MenuCardGrid::sizeHint() const
{
    return {CellWidth * 2, heightForWidth(CellWidth * 2)};
}

void MenuCardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCards();
}

void MenuCardGrid::placeCards()
{
    const int columns = columnsFor(width());
    const double cardWidth = (width() - Spacing * (columns - 1)) / double(columns);
    for (int i = 0; i < m_cards.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const int left = int(std::round(column * (cardWidth + Spacing)));
        const int right = int(std::round(column * (cardWidth + Spacing) + cardWidth));
        m_cards[i]->setGeometry(left, row * (CardHeight + Spacing), right - left, CardHeight);
        m_cards[i]->show();
    }
}
