/*
 * Paints order rows straight from model roles, without a widget per row. The kind given at
 * construction fixes the row size and chooses between a whole tile and a single table cell. For
 * each paint call the painter state is saved, a loading row is handled first, and otherwise
 * paintTile or paintCell lays out its content from the option's rectangle. Tile icons in settled
 * colours come from a cache that lasts as long as the delegate.
 */
#include "OrderDelegate.h"

#include "OrderStatusBadge.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/TimeAgoText.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/SelectionFade.h"
#include "widgets/TileCard.h"

#include <QPainter>

namespace {

using OrderRole = OrderListModel::Role;

QFont sized(const QFont &font, int pixels, bool bold = false)
{
    QFont f = font;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Text wider than the box is cut with an ellipsis instead of running into its neighbour, so
// callers bound a text by the width of the box they pass.
void paintText(QPainter *p, const QRectF &box, const QString &text, const QFont &font, const QColor &color,
               Qt::Alignment align = Qt::AlignLeft)
{
    p->setFont(font);
    p->setPen(color);
    p->drawText(box, align | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width())));
}

// An icon and a text after it; gives the right edge.
qreal paintIconText(QPainter *p, QPointF at, const QPixmap &icon, const QString &text, const QFont &font,
                    const QColor &color)
{
    p->drawPixmap(QPointF(at.x(), at.y() - 8), icon);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // The two spare pixels keep the rounded-down box width from eliding a text that just fits: a
    // text 50.6 wide gets a limit of 52.
    paintText(p, QRectF(at.x() + 20, at.y() - 10, width + 2, 20), text, font, color);
    return at.x() + 20 + width;
}

QString timeAgo(const QModelIndex &index)
{
    const QVariant created = index.data(OrderRole::CreatedRole);
    return created.isValid() ? TimeAgoText::phrase(created.toDateTime(), QDateTime::currentDateTimeUtc())
                             : QString();
}

// A quarter-open ring: the row that stands for the page being loaded.
void paintLoadingRow(QPainter *p, const QRectF &row, const QColor &color)
{
    const QRectF ring(row.center().x() - 11, row.center().y() - 11, 22, 22);
    p->setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    p->setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, negative being clockwise: this one runs from
    // twelve o'clock round to nine and leaves the upper left quarter open.
    p->drawArc(ring, 90 * 16, -270 * 16);
}

} // namespace

OrderDelegate::OrderDelegate(Kind kind, QObject *parent) : QStyledItemDelegate(parent), m_kind(kind) {}

QSize OrderDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    if (m_kind == Kind::TableCell)
        return {100, tableRowHeight};
    // One height for every row (a tile without a pick-up line keeps its room, and the row of the page being
    // loaded is a tile's height), so the list lays out thousands of rows without reading one.
    return {240, tileHeight};
}

void OrderDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view shares one painter between its rows, so pen, font and the antialiasing hint must
    // not leak into the next one.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (index.data(OrderRole::LoadingRole).toBool()) {
        // The table draws it in its middle column.
        if (m_kind == Kind::ListTile || index.column() == OrderListModel::ItemsColumn)
            paintLoadingRow(p, option.rect, currentThemeColors().primary);
    } else if (m_kind == Kind::ListTile) {
        paintTile(p, option, index);
    } else {
        paintCell(p, option, index);
    }
    p->restore();
}

QPixmap OrderDelegate::icon(const QString &name, const QColor &color, int size) const
{
    // The colour, alpha included, is part of the key, so a theme change leads to new pixmaps and
    // not to stale ones.
    const QString key = name + color.name(QColor::HexArgb) + QString::number(size);
    auto found = m_icons.constFind(key);
    if (found == m_icons.cend())
        found = m_icons.insert(key, MaterialIcon::pixmap(name, color, size));
    return *found;
}

void OrderDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const AppColorScheme &c = currentThemeColors();
    // Runs from 0 for a plain tile to 1 for the selected one and drives border, fill and text
    // colour together; at 0.5 the border is 1.125 pixels wide.
    const qreal selected = SelectionFade::strength(option, index);
    const QRectF card = QRectF(option.rect).adjusted(8, 0, -8, 0);
    paintTileCard(p, card, SelectionFade::blend(c.outlineVariant, c.primary, selected),
                  0.75 + 0.75 * selected,
                  SelectionFade::blend(c.surface, AppThemeBuilder::withOpacity(c.primary, 0.08), selected));

    const QColor accent = SelectionFade::blend(c.onSurface, c.primary, selected);
    const qreal left = card.left() + 12;
    const qreal right = card.right() - 12;
    // y is the centre of the current text line, not its top. It starts 20 below the card's top and
    // grows by 22 for each further line, so with a customer and a pick-up date the centres are at
    // 20, 42, 64 and 86, within the tile's 104.
    qreal y = card.top() + 20;
    // Reference, then the badge and the chevron at the end.
    // Only the two settled looks are kept: the colours between come and go with the change.
    p->drawPixmap(QPointF(right - 20, y - 10),
                  selected > 0 && selected < 1
                      ? MaterialIcon::pixmap(QStringLiteral("chevron_right"), accent, 20)
                      : icon(QStringLiteral("chevron_right"), accent, 20));
    const auto status = BhgOrderStatusType::fromId(index.data(OrderRole::StatusRole).toLongLong());
    const QFont badgeBase = option.font;
    // The badge is placed by its left edge, so its width is needed first: the label in 11 pixel
    // bold plus 16. That width leaves 6 pixels between badge and chevron, and the reference's box
    // ends 8 pixels before the badge.
    const qreal badgeWidth = QFontMetricsF(sized(badgeBase, 11, true)).horizontalAdvance(status.label()) + 16;
    OrderStatusBadge::paint(p, right - 26 - badgeWidth, y, status, currentTheme(), badgeBase);
    paintText(p, QRectF(left, y - 11, right - left - badgeWidth - 34, 22),
              index.data(OrderRole::ReferenceRole).toString(), sized(option.font, 14, true), accent);

    const QVariant customer = index.data(OrderRole::CustomerRole);
    const QFont small = sized(option.font, 12);
    // Without a customer y stays put, so the lines below move up.
    if (customer.isValid()) {
        y += 22;
        paintText(p, QRectF(left, y - 10, right - left, 20), customer.toString(), sized(option.font, 13),
                  c.onSurface);
    }
    y += 22;
    paintIconText(p, QPointF(left, y), icon(QStringLiteral("schedule"), c.onSurfaceVariant, 16),
                  timeAgo(index), small, c.onSurfaceVariant);
    const QString items = OrderTexts::itemCount(index.data(OrderRole::ItemCountRole).toLongLong());
    // The 22 is the 20 pixel step past the icon plus the 2 spare pixels of the text box, so that
    // box ends exactly at the right margin.
    const qreal itemsWidth = QFontMetricsF(small).horizontalAdvance(items) + 22;
    paintIconText(p, QPointF(right - itemsWidth, y),
                  icon(QStringLiteral("inventory_2"), c.onSurfaceVariant, 16), items, small,
                  c.onSurfaceVariant);
    const QString ship = index.data(OrderRole::ShipDateRole).toString();
    if (!ship.isEmpty()) {
        y += 22;
        paintIconText(p, QPointF(left, y), icon(QStringLiteral("local_shipping"), c.onSurfaceVariant, 16),
                      QStringLiteral("Pick-up: ") + ship, small, c.onSurfaceVariant);
    }
}

void OrderDelegate::paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &at) const
{
    const AppColorScheme &c = currentThemeColors();
    // The roles are read from the row's first column whichever cell is drawn; only the column
    // number comes from the cell itself.
    const QModelIndex index = at.siblingAtColumn(0);
    const QRectF r = option.rect;
    const QRectF cell = r.adjusted(6, 0, -6, 0);
    const QFont font = sized(option.font, 13);
    switch (at.column()) {
    case OrderListModel::ReferenceColumn:
        paintText(p, cell, index.data(OrderRole::ReferenceRole).toString(), sized(option.font, 13, true),
                  c.primary);
        break;
    case OrderListModel::CustomerColumn: {
        const QVariant customer = index.data(OrderRole::CustomerRole);
        paintText(p, cell, customer.isValid() ? customer.toString() : QStringLiteral("—"), font, c.onSurface);
        break;
    }
    case OrderListModel::CreatedColumn:
        paintText(p, cell, timeAgo(index), font, c.onSurfaceVariant);
        break;
    case OrderListModel::ItemsColumn:
        paintText(p, cell, QString::number(index.data(OrderRole::ItemCountRole).toLongLong()), font,
                  c.onSurface);
        break;
    case OrderListModel::ShipDateColumn: {
        const QString ship = index.data(OrderRole::ShipDateRole).toString();
        paintText(p, cell, ship.isEmpty() ? QStringLiteral("—") : ship, font, c.onSurface);
        break;
    }
    case OrderListModel::AssigneeColumn: {
        const QString name = index.data(OrderRole::AssigneeRole).toString();
        QFont italic = font;
        // Italic and the outline colour mark the placeholder, so it can't be taken for a person's
        // name.
        italic.setItalic(name.isEmpty());
        paintText(p, cell, name.isEmpty() ? QStringLiteral("Not Assigned") : name, italic,
                  name.isEmpty() ? c.outline : c.onSurface);
        break;
    }
    // Columns without a case of their own show the status badge.
    default:
        OrderStatusBadge::paint(p, cell.left(), cell.center().y(),
                                BhgOrderStatusType::fromId(index.data(OrderRole::StatusRole).toLongLong()),
                                currentTheme(), option.font);
    }
    p->setPen(QPen(c.outlineVariant, 0.5));
    // Drawn over the full cell and not the inset one, so the lines of neighbouring cells meet
    // across the row.
    p->drawLine(r.bottomLeft(), r.bottomRight());
}
