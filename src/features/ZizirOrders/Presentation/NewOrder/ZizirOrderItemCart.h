#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <functional>

// Draws the cart list's rows: a card per cart line (thumbnail, name, unit, ship dates of dated kinds, the
// quantity with its unit, a delete button), the inventory group headers and the warning strip; cards that
// cannot ship are faded and carry their reason. Pressing a card's delete button calls the remove action
// with the card's line; the card removes nothing itself.
class ZizirOrderItemCart : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Remove = std::function<void(const BHGZizirProductModel &line)>;

    ZizirOrderItemCart(Remove remove, QObject *parent = nullptr);

    // Where a card's delete button is.
    static QRect deleteRect(const QRect &card);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintCard(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    Remove m_remove;
    QPersistentModelIndex m_hovered; // the card whose delete button the pointer is over
};
