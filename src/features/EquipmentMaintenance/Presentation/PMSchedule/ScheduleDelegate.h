#pragma once

#include "features/EquipmentMaintenance/Presentation/Shared/RecordDelegate.h"

#include <QFontMetricsF>
#include <QHash>

#include <optional>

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
    // The widths of `chips`' texts in the chip font of `rowFont`, each measured once while that font stays: a
    // list measures every tile again at each new width, and the texts repeat from tile to tile (dates,
    // recurrences, durations).
    QList<qreal> chipWidths(const QStringList &chips, const QFont &rowFont) const;
    // The rows the chips of `index` take on a tile of the list's width.
    int chipRows(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    Kind m_kind;
    mutable QFont m_rowFont;
    mutable std::optional<QFontMetricsF> m_chipMetrics;
    mutable QHash<QString, qreal> m_chipWidths;
};
