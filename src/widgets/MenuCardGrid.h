#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;

// A grid of menu cards (BHGMenuCardItem): as many columns as the width divided by a card's greatest width
// plus the gap, rounded up, cards sharing a row's width equally, all of one height. Its height follows its
// width.
class MenuCardGrid : public QWidget {
    Q_OBJECT
public:
    struct Metrics {
        int maxCardWidth;
        int spacing;
        int cardHeight;
    };
    // The shell's home: cards at most 160 wide, 120 high, 12 apart.
    static constexpr Metrics homeMetrics{.maxCardWidth = 160, .spacing = 12, .cardHeight = 120};

    explicit MenuCardGrid(Metrics metrics = homeMetrics, QWidget *parent = nullptr);

    // At least 1.
    static int columnsFor(int width, const Metrics &metrics = homeMetrics);

    // The grid at the top of a frameless scroll area, `margin` around it.
    QScrollArea *inScrollArea(int margin);

    // Adds a card (the grid takes it).
    void addCard(QWidget *card);
    int columns() const { return columnsFor(width(), m_metrics); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCards();

    Metrics m_metrics;
    QList<QWidget *> m_cards;
};
