/*
 * Paints an equipment record as a list tile, a grid card or a table cell. The kind goes to
 * RecordDelegate along with the roles for thumbnail status and progress, while the three paint
 * methods read the remaining texts from the index by role. Colours come from the option's palette,
 * so the drawing follows the theme. Positions are fixed offsets from the item's rectangle, so a
 * change to one offset usually calls for a change to its neighbours. Only the tile paints the
 * fading selection.
 */
#include "EquipmentDelegate.h"

#include "features/EquipmentMaintenance/State/EquipmentListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/SelectionFade.h"
#include "widgets/TileCard.h"

#include <QPainter>

namespace {

using EquipmentRole = EquipmentListModel::Role;

QColor muted(const QPalette &pal)
{
    return pal.color(QPalette::PlaceholderText);
}

} // namespace

EquipmentDelegate::EquipmentDelegate(Kind kind, QObject *parent)
    : RecordDelegate(kind, EquipmentRole::ThumbStatusRole, EquipmentRole::ProgressRole, parent)
{
}

void EquipmentDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    // One strength drives the whole selected look: border, fill, name and chevron blend together,
    // and the border value grows from 0.5 at strength 0 to 1.5 at strength 1.
    const qreal selected = SelectionFade::strength(option, index);
    const QColor primary = pal.color(QPalette::Highlight);
    const QRectF card = QRectF(option.rect).adjusted(8, 0, -8, 0);
    QColor tint = primary;
    tint.setAlphaF(0.1);
    paintTileCard(p, card, SelectionFade::blend(pal.color(QPalette::Mid), primary, selected), 0.5 + selected,
                  SelectionFade::blend(pal.color(QPalette::Base), tint, selected));
    // Centred vertically, the 48 pixel picture spans 10 to 58 from the card's left edge, leaving a
    // gap of 12 before the text at 70.
    paintThumb(p, QRectF(card.left() + 10, card.center().y() - 24, 48, 48), index, pal);
    const QColor nameColor = SelectionFade::blend(pal.color(QPalette::Text), primary, selected);
    const qreal textLeft = card.left() + 70;
    // Keeps 70 free for the picture and 40 for the chevron. In a card 360 wide the text runs from
    // 70 to 320 and the 20 pixel chevron from 328 to 348, so a long name cannot run under it.
    const qreal textWidth = card.width() - 70 - 40;
    paintText(p, QRectF(textLeft, card.top() + 12, textWidth, 22),
              index.data(EquipmentRole::NameRole).toString(), bold(option.font), nameColor);
    paintText(p, QRectF(textLeft, card.top() + 34, textWidth, 20),
              index.data(EquipmentRole::PlaceRole).toString(), smaller(option.font), muted(pal));
    p->drawPixmap(QPointF(card.right() - 32, card.center().y() - 10),
                  MaterialIcon::pixmap(QStringLiteral("chevron_right"), nameColor, 20));
}

void EquipmentDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    // The half pixel inset keeps the outline, which is centred on the edge, inside the item's
    // rectangle.
    const QRectF r = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    p->setBrush(pal.color(QPalette::Base));
    p->drawRoundedRect(r, 10, 10);
    // The picture takes what the text leaves: its bottom lies 63 above the card's, and the name (8
    // to 30 below it) and place line (32 to 52) fit with 11 to spare. A taller text line needs a
    // larger value than 64.
    const QRectF picture(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 64);
    paintThumb(p, picture, index, pal);
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    p->drawLine(QPointF(r.left(), picture.bottom()), QPointF(r.right(), picture.bottom()));
    // Location and room share one line. With r 200 wide, half is 90: the location covers 10 to 96
    // and the room 104 to 190, right-aligned, with a gap of 8 between them.
    const qreal half = (r.width() - 20) / 2;
    paintText(p, QRectF(r.left() + 10, picture.bottom() + 8, r.width() - 20, 22),
              index.data(EquipmentRole::NameRole).toString(), bold(option.font), pal.color(QPalette::Text));
    const QRectF place(r.left() + 10, picture.bottom() + 32, half - 4, 20);
    paintText(p, place, index.data(EquipmentRole::LocationRole).toString(), smaller(option.font), muted(pal));
    paintText(p, place.translated(half + 4, 0), index.data(EquipmentRole::RoomRole).toString(),
              smaller(option.font), muted(pal), Qt::AlignRight);
}

void EquipmentDelegate::paintCell(QPainter *p, const QStyleOptionViewItem &option,
                                  const QModelIndex &at) const
{
    const QPalette &pal = option.palette;
    // The roles are read from the row's first column whichever column is being painted; only the
    // switch looks at the real column.
    const QModelIndex index = at.siblingAtColumn(0);
    const QRectF r = option.rect;
    const QRectF cell = r.adjusted(6, 0, -6, 0);
    switch (at.column()) {
    case EquipmentListModel::ThumbColumn:
        paintThumb(p, QRectF(r.left() + 4, r.center().y() - 14, 28, 28), index, pal);
        break;
    case EquipmentListModel::NameColumn:
        paintText(p, cell, index.data(EquipmentRole::NameRole).toString(), bold(option.font),
                  pal.color(QPalette::Text));
        break;
    case EquipmentListModel::BrandModelColumn: {
        const QString brand = index.data(EquipmentRole::BrandRole).toString();
        const QString model = index.data(EquipmentRole::ModelRole).toString();
        // With both texts the cell is split: in a cell 40 high the brand gets 2 to 20 and the
        // model 18 to 38. A single text has the whole cell, and with neither the cell stays blank.
        if (!brand.isEmpty() && !model.isEmpty()) {
            paintText(p, cell.adjusted(0, 2, 0, -cell.height() / 2), brand, option.font,
                      pal.color(QPalette::Text));
            paintText(p, cell.adjusted(0, cell.height() / 2 - 2, 0, -2), model, smaller(option.font),
                      muted(pal));
        } else if (!brand.isEmpty()) {
            paintText(p, cell, brand, option.font, pal.color(QPalette::Text));
        } else if (!model.isEmpty()) {
            paintText(p, cell, model, smaller(option.font), muted(pal));
        }
        break;
    }
    case EquipmentListModel::PlaceColumn:
        paintText(p, cell, index.data(EquipmentRole::PlaceRole).toString(), option.font, muted(pal));
        break;
    // Handles the serial number, the column without a case of its own. A missing serial is drawn
    // as an italic dash in a fainter colour, so it does not read as a value.
    default: {
        const QString serial = index.data(EquipmentRole::SerialRole).toString();
        QFont font = option.font;
        font.setItalic(serial.isEmpty());
        paintText(p, cell, serial.isEmpty() ? QStringLiteral("—") : serial, font,
                  serial.isEmpty() ? pal.color(QPalette::Mid) : pal.color(QPalette::Text));
    }
    }
    // Drawn after the switch for every column, so the pieces under neighbouring cells join into
    // one line below the row.
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    p->drawLine(r.bottomLeft(), r.bottomRight());
}
