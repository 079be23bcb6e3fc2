#pragma once

#include <QStyledItemDelegate>

// Draws the rows of EquipmentListModel: a tile of the list (48 px thumbnail, name, location · room,
// chevron; the selected one tinted and outlined in the primary colour), a card of the grid (thumbnail on
// top, name, location left and room right) or a cell of the table.
class EquipmentDelegate : public QStyledItemDelegate {
public:
    enum class Kind { ListTile, GridCard, TableCell };
    static constexpr int tileHeight = 68;

    explicit EquipmentDelegate(Kind kind, QObject *parent = nullptr);

    // The font made `factor` times as large, whether it is sized in points or in pixels.
    static QFont scaled(const QFont &font, qreal factor);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    Kind m_kind;
};
