#pragma once

#include <QList>
#include <QWidget>

// A grid of menu cards (BHGMenuCardItem): as many columns as the width divided by 172, rounded up (a card
// is at most 160 wide with 12 between cards), cards sharing a row's width equally, 120 high, rows 12
// apart. Its height follows its width.
class MenuCardGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellWidth = 172;
    static constexpr int Spacing = 12;
    static constexpr int CardHeight = 120;

    explicit MenuCardGrid(QWidget *parent = nullptr);

    // At least 1.
    static int columnsFor(int width);

    // Adds a card (the grid takes it).
    void addCard(QWidget *card);
    int columns() const { return columnsFor(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCards();

    QList<QWidget *> m_cards;
};
