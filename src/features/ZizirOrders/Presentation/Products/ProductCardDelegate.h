#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws the rows of ProductSearchListModel: the inventory headings across the width, the category
// headings, the rows of product cards (picture on white, name centred, category in bold; 0.8 as wide as
// high, 10 apart, 15 from the edges) and the spinner of a further page.
class ProductCardDelegate : public QStyledItemDelegate {
public:
    static constexpr int margin = 15;
    static constexpr int gap = 10;
    static constexpr qreal cardRatio = 0.8;

    ProductCardDelegate(QAbstractItemView *view, QObject *parent = nullptr);

    // The card `column` of a cards row drawn in `row` with `columns` columns.
    static QRect cardRect(const QRect &row, int columns, int column);
    // The column of the card under `point`, -1 between cards.
    static int columnAt(const QRect &row, int columns, const QPoint &point);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QAbstractItemView *m_view;
};
