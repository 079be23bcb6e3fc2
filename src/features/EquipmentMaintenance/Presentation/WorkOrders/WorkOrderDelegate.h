#pragma once

#include "features/EquipmentMaintenance/Presentation/Shared/RecordDelegate.h"

// Draws the rows of WorkOrderListModel: a tile of the list (a strip in the status colour, the number over
// the status badge and priority · assignee, the scheduled day "MMM d", a chevron; the selected one tinted
// and outlined in the primary colour) or a cell of the table. Status colours are the theme's, read when
// a row is painted.
class WorkOrderDelegate : public RecordDelegate {
public:
    explicit WorkOrderDelegate(Kind kind, QObject *parent = nullptr);

protected:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Work orders have no grid; a card is drawn as a tile.
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
