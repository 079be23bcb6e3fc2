#pragma once

#include <QStyledItemDelegate>

// The rows of the client list (the list model's delegate): a card per client with a round badge (business
// icon on the primary colour for a company, person on the secondary otherwise), the display name over the
// type and the address and contact counts, and a menu button at its end; the end row is a progress ring.
class ClientTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int cardHeight = 72;
    static constexpr int gapBelow = 8;
    static constexpr int endRowHeight = 56;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the menu button of a row drawn in `rowRect` stands.
    static QRect menuButtonRect(const QRect &rowRect);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
