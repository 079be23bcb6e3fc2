/*
 * Turns the DrawerRow stored in each model item into a row height and a painted tile. sizeHint()
 * sets the height by kind, and paint() fits its layout into the rectangle that results, working
 * from both ends towards the middle: icon on the left, chevron on the right, title in what
 * remains. Colours come from setColours(), which has to be called before the first paint for the
 * tile to have its theme tints.
 */
#include "DrawerListTile.h"

#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QPainter>

QSize DrawerListTile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto row = index.data(RowRole).value<DrawerRow>();
    switch (row.kind) {
    case DrawerRow::Kind::SectionLabel:
        return {option.rect.width(), 36};
    case DrawerRow::Kind::SubEntry:
        return {option.rect.width(), 40};
    default:
        return {option.rect.width(), 46};
    }
}

// Layers go from back to front: tint, focus outline, icon, chevron, title. The view passes the
// same painter on to other rows, so each way out of here must restore what save() kept.
void DrawerListTile::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto row = index.data(RowRole).value<DrawerRow>();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect area = option.rect;
    if (row.kind == DrawerRow::Kind::SectionLabel) {
        painter->setFont(BrandLook::textFont(11, QFont::Bold, 1.2));
        painter->setPen(m_colours.foreground);
        painter->drawText(area.adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignBottom, row.title);
        painter->restore();
        return;
    }
    const bool sub = row.kind == DrawerRow::Kind::SubEntry;
    // The view's rows touch, and the inset of 2 above and below leaves a gap between tiles. In a
    // row 300 wide, a module's tile is 284 wide from x = 8, and a sub-entry's is 245 wide from x =
    // 30.
    const QRect tile = sub ? area.adjusted(30, 2, -25, -2) : area.adjusted(8, 2, -8, -2);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    if (row.selected || hovered) {
        painter->setPen(Qt::NoPen);
        // Selection wins over hovering, so the row of the page on show keeps its tint under the
        // mouse.
        painter->setBrush(row.selected ? (sub ? m_colours.subSelected : m_colours.selected) : m_colours.hovered);
        painter->drawRoundedRect(tile, 8, 8);
    }
    if (focused) {
        painter->setPen(QPen(m_colours.foreground, 1));
        painter->setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel line on pixel centres, so it stays sharp and
        // within the tile.
        painter->drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    const int iconSize = sub ? 20 : 22;
    // QRect::center() rounds down for an even height, and the + 1 makes up for it: a tile 42 high
    // from y = 2 has its centre at 22, so the 22-pixel icon starts at 12 with 10 pixels free above
    // and below.
    const QRect icon(tile.left() + 12, tile.center().y() - iconSize / 2 + 1, iconSize, iconSize);
    painter->drawPixmap(icon, MaterialIcon::pixmap(row.icon, m_colours.foreground, iconSize, painter->device()->devicePixelRatioF()));
    // The right limit for the title; a chevron moves it further left, so a row without one gets
    // the extra room.
    int right = tile.right() - 8;
    if (row.trailing != DrawerRow::Trailing::None) {
        const QString chevron = row.trailing == DrawerRow::Trailing::ChevronUp ? QStringLiteral("expand_less")
                                                                                 : QStringLiteral("chevron_right");
        const QRect trailing(right - 20, tile.center().y() - 9, 20, 20);
        painter->drawPixmap(trailing, MaterialIcon::pixmap(chevron, m_colours.foreground, 20, painter->device()->devicePixelRatioF()));
        right = trailing.left() - 4;
    }
    const QFont font = BrandLook::textFont(14, row.bold ? QFont::Bold : QFont::Normal);
    painter->setFont(font);
    painter->setPen(m_colours.foreground);
    // QRect::right() is the last pixel inside, left + width - 1. For the 300-wide module row the
    // icon ends at 41 and the title starts at 55; with a chevron the limit is 259, which leaves
    // 259 - 41 - 14 = 204 pixels before the title is elided, and without one 228.
    const QRect text(icon.right() + 14, tile.top(), right - icon.right() - 14, tile.height());
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                      QFontMetrics(font).elidedText(row.title, Qt::ElideRight, text.width()));
    painter->restore();
}

#include "moc_DrawerListTile.cpp"
