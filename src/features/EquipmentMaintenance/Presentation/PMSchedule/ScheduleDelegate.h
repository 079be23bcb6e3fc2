#pragma once

#include "features/EquipmentMaintenance/Presentation/Shared/RecordDelegate.h"

// Draws the rows of PmScheduleListModel: a tile of the list (a strip in the priority colour, the title with
// its priority badge (paintPriorityBadge), the equipment, small chips, a chevron; the selected one tinted and
// outlined in the primary colour) or a cell of the table. The row of a further page shows a spinner.
// Schedules have no grid: a grid card is drawn as a tile.
class ScheduleDelegate : public RecordDelegate {
public:
    static constexpr int scheduleTileHeight = 96;

    explicit ScheduleDelegate(Kind kind, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Kind m_kind;
};
