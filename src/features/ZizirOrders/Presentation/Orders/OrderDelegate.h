#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the rows of OrderListModel: a tile of the order list (reference, status and chevron; customer;
// created time ago and item count; pick-up date; the selected one tinted and outlined in the primary
// colour) or a cell of the order table; the loading row past the orders is a centred progress ring.
class OrderDelegate : public QStyledItemDelegate {
public:
    enum class Kind { ListTile, TableCell };
    static constexpr int tileHeight = 104;
    static constexpr int tableRowHeight = 44;

    explicit OrderDelegate(Kind kind, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Icons are drawn for every tile at every paint: each is made once.
    QPixmap icon(const QString &name, const QColor &color, int size) const;

    Kind m_kind;
    mutable QHash<QString, QPixmap> m_icons;
};
