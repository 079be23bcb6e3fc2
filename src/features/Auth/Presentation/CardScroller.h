#pragma once

#include <QScrollArea>

#include <functional>

// A scroll view that centres one card, `verticalMargin` above and below it, and sizes the card's width
// from the width available.
class CardScroller : public QScrollArea {
    Q_OBJECT
public:
    using WidthRule = std::function<int(int available)>;

    CardScroller(QWidget *card, WidthRule widthFor, int verticalMargin, QWidget *parent = nullptr);

    // `factor` × available, clamped to `minWidth`..`maxWidth`.
    static WidthRule fraction(qreal factor, int minWidth, int maxWidth);
    // The available width less `margin` on each side.
    static WidthRule inset(int margin);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_card;
    WidthRule m_widthFor;
};
