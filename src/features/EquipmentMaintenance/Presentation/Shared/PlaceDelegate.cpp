/*
 * Paints a place record as a list tile, a grid card or a table cell. The base class is told the
 * kind and which model roles carry the thumbnail's status and progress; the paint methods read the
 * remaining texts from the index. Positions are fixed offsets from the option's rectangle and
 * colours come from its palette, so nothing is remembered between calls.
 */
#include "PlaceDelegate.h"

#include "features/EquipmentMaintenance/State/PlaceListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/SelectionFade.h"

#include <QPainter>

#include <algorithm>

namespace {

using PlaceListRole = PlaceListModel::Role;

} // namespace

PlaceDelegate::PlaceDelegate(Kind kind, QObject *parent)
    : RecordDelegate(kind, PlaceListRole::ThumbStatusRole, PlaceListRole::ProgressRole, parent)
{
}

void PlaceDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    const qreal selected = SelectionFade::strength(option, index);
    const QColor primary = pal.color(QPalette::Highlight);
    const QRectF card = QRectF(option.rect).adjusted(8, 3, -8, -3);
    QColor tint = primary;
    tint.setAlphaF(0.1);
    // The selection is blended in rather than switched: at strength 0 the outline is Mid and 0.5
    // wide, at 1 it is primary and 1.5 wide.
    p->setPen(QPen(SelectionFade::blend(pal.color(QPalette::Mid), primary, selected), 0.5 + selected));
    p->setBrush(SelectionFade::blend(pal.color(QPalette::Base), tint, selected));
    // The inset of 0.75 is half the widest pen, which keeps the outline inside the card.
    p->drawRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
    paintThumb(p, QRectF(card.left() + 8, card.center().y() - 24, 48, 48), index, pal);
    const QColor nameColor = SelectionFade::blend(pal.color(QPalette::Text), primary, selected);
    const qreal left = card.left() + 68;
    // The 68 on the left is an 8 inset, the 48 thumbnail and a gap of 12; the 40 on the right
    // keeps the text clear of the chevron. A row 300 wide has a card of 284 and leaves 176 for
    // text.
    const qreal width = card.width() - 68 - 40;
    paintText(p, QRectF(left, card.top() + 8, width, 22), index.data(PlaceListRole::NameRole).toString(),
              bold(option.font), nameColor);
    paintText(p, QRectF(left, card.top() + 30, width, 20), index.data(PlaceListRole::SubtitleRole).toString(),
              smaller(option.font), pal.color(QPalette::PlaceholderText));
    p->drawPixmap(QPointF(card.right() - 32, card.center().y() - 10),
                  MaterialIcon::pixmap(QStringLiteral("chevron_right"), nameColor, 20));
}

void PlaceDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    const QRectF r = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    p->setBrush(pal.color(QPalette::Base));
    p->drawRoundedRect(r, 10, 10);
    // The picture ends 63 above the card's bottom edge. The name takes 8 to 30 below the picture
    // and the badges 32 to 52, so 11 stay free; a taller text line needs a larger cut here.
    const QRectF picture(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 64);
    paintThumb(p, picture, index, pal);
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    p->drawLine(QPointF(r.left(), picture.bottom()), QPointF(r.right(), picture.bottom()));
    paintText(p, QRectF(r.left() + 10, picture.bottom() + 8, r.width() - 20, 22),
              index.data(PlaceListRole::NameRole).toString(), bold(option.font), pal.color(QPalette::Text));
    const QColor muted = pal.color(QPalette::PlaceholderText);
    const QFont font = smaller(option.font);
    const QStringList badges = index.data(PlaceListRole::BadgesRole).toStringList();
    qreal x = r.left() + 10;
    const qreal y = picture.bottom() + 32;
    // The badges are a flat list of icon and text pairs, so the loop steps by two and ignores an
    // unpaired last entry. An empty icon name draws the text alone.
    for (qsizetype i = 0; i + 1 < badges.size(); i += 2) {
        if (!badges[i].isEmpty()) {
            p->drawPixmap(QPointF(x, y + 2), MaterialIcon::pixmap(badges[i], muted, 16));
            x += 20;
        }
        // With x at 10, an icon and a text 30 wide, x goes to 30 and then to 70. A text that uses
        // up the room leaves x past the margin, so the next room is negative; the lower bound of 0
        // then prevents an inverted rectangle.
        const qreal room = r.right() - 10 - x;
        const qreal w = std::min<qreal>(room, QFontMetrics(font).horizontalAdvance(badges[i + 1]) + 2);
        paintText(p, QRectF(x, y, std::max<qreal>(0, w), 20), badges[i + 1], font, muted);
        x += w + 8;
    }
}

void PlaceDelegate::paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &at) const
{
    const QPalette &pal = option.palette;
    const QRectF r = option.rect;
    // Column 0 shows only the thumbnail and column 1 the text in bold; the others use the plain
    // font.
    if (at.column() == 0)
        paintThumb(p, QRectF(r.left() + 4, r.center().y() - 14, 28, 28), at, pal);
    else
        paintText(p, r.adjusted(6, 0, -6, 0), at.data().toString(),
                  at.column() == 1 ? bold(option.font) : option.font, pal.color(QPalette::Text));
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    p->drawLine(r.bottomLeft(), r.bottomRight());
}
