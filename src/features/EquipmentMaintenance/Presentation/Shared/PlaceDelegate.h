#pragma once

#include "RecordDelegate.h"

// Draws the rows of PlaceListModel: a tile of the list (48 px thumbnail, name, second line, chevron; the
// selected one tinted and outlined in the primary colour), a card of the grid (thumbnail on top, name, a
// line of small icons and counts) or a cell of the table. The row of a further page shows a spinner.
class PlaceDelegate : public RecordDelegate {
public:
    explicit PlaceDelegate(Kind kind, QObject *parent = nullptr);

protected:
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
