#pragma once

#include "features/EquipmentMaintenance/Presentation/Shared/RecordDelegate.h"

// Draws the rows of EquipmentListModel: a tile of the list (48 px thumbnail, name, location · room,
// chevron; the selected one tinted and outlined in the primary colour), a card of the grid (thumbnail on
// top, name, location left and room right) or a cell of the table.
class EquipmentDelegate : public RecordDelegate {
public:
    explicit EquipmentDelegate(Kind kind, QObject *parent = nullptr);

protected:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
