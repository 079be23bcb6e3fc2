#pragma once

#include <QStyledItemDelegate>

// Draws the rows of PlaceListModel: a tile of the list (48 px thumbnail, name, second line, chevron; the
// selected one tinted and outlined in the primary colour), a card of the grid (thumbnail on top, name, a
// line of small icons and counts) or a cell of the table. The row of a further page shows a spinner.
class PlaceDelegate : public QStyledItemDelegate {
public:
    enum class Kind { ListTile, GridCard, TableCell };
    static constexpr int tileHeight = 68;

    explicit PlaceDelegate(Kind kind, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    Kind m_kind;
};
