#pragma once

#include <QScrollArea>

// How wide a card is for the width available: `factor` of it clamped to `minWidth`..`maxWidth`, or, with
// `inset` set, the width less `inset` on each side.
struct CardWidth {
    qreal factor = 1;
    int minWidth = 0;
    int maxWidth = QWIDGETSIZE_MAX;
    int inset = -1;

    constexpr int forAvailable(int available) const
    {
        if (inset >= 0)
            return available - 2 * inset;
        const int scaled = int(available * factor);
        return scaled < minWidth ? minWidth : scaled > maxWidth ? maxWidth : scaled;
    }
};

// A scroll view that centres one card, `verticalMargin` above and below it, and sizes the card's width
// from the width its viewport leaves (less a vertical scroll bar while one shows), never wider than that.
class CardScroller : public QScrollArea {
    Q_OBJECT
public:
    CardScroller(QWidget *card, CardWidth width, int verticalMargin, QWidget *parent = nullptr);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    QWidget *m_card;
    CardWidth m_width;
};
