/*
 * Paints an order as a table row or as a compact tile, chosen by the width the row is given.
 * `paint` lays the ground and the hover tint, calls one of the two forms and closes with the
 * divider. Both forms read the order straight from the model's items and draw through the same
 * text and badge helpers. The column arithmetic is static and takes just a rectangle, so that a
 * header can use it too.
 */
#include "FulfillmentOrderDelegate.h"

#include "core/theme/ThemeNotifier.h"
#include "core/utils/RunClock.h"
#include "core/utils/TimeAgoText.h"
#include "features/OrderFulfillment/Model/PaginationFooterState.h"
#include "features/ZizirOrders/Model/BhgOrderTones.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "lib/ui/MaterialIcon.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

QFont rowFont(const QFont &base, int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// Text wider than the box is cut at the right with an ellipsis. The font and pen stay set on the
// painter afterwards, so a caller that needs the old ones must save and restore them.
void drawText(QPainter *p, const QRectF &box, const QString &text, const QFont &font, const QColor &color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    p->setFont(font);
    p->setPen(color);
    p->drawText(box, align, QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

// A status or priority badge: the label in a pill of its tone's container colours; gives the width.
qreal drawPill(QPainter *p, qreal left, qreal centerY, const QString &text, const AppTone &tone,
               int pixelSize)
{
    // Builds on the font last set on the painter; size, weight and slant are replaced, so an
    // italic text drawn just before does not slant the badge.
    const QFont font = rowFont(p->font(), pixelSize, QFont::Bold);
    const QFontMetricsF metrics(font);
    // Leaves 8 pixels at either side of the label and 3 above and below. `paintTile` repeats the
    // 16 to measure badges before drawing them, so the two must change together.
    const QRectF pill(left, centerY - (metrics.height() + 6) / 2, metrics.horizontalAdvance(text) + 16,
                      metrics.height() + 6);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(tone.container);
    p->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    drawText(p, pill, text, font, tone.onContainer, Qt::AlignCenter);
    p->restore();
    return pill.width();
}

// As TimeAgoWidget shows a moment: "Today" or the date, over the time since it in words.
QStringList timeAgoLines(const std::optional<QDateTime> &moment)
{
    // The result has either no lines or two, which callers rely on when they index it.
    if (!moment)
        return {};
    const QDateTime now = ProviderContainer::current().read(runClockProvider).now();
    const QString day = moment->date() == now.date() ? QStringLiteral("Today")
                                                     : moment->toString(QStringLiteral("yyyy-MM-dd"));
    return {day, TimeAgoText::phrase(*moment, now)};
}

} // namespace

// The page is kept as a function and asked whenever a position is needed, so the numbers follow a
// page change without telling the delegate.
FulfillmentOrderDelegate::FulfillmentOrderDelegate(std::function<int()> page, QObject *parent)
    : QStyledItemDelegate(parent), m_page(std::move(page))
{
}

QList<QRectF> FulfillmentOrderDelegate::columnRects(const QRectF &row)
{
    constexpr qreal gap = 8;
    int shares = 0;
    for (const Column &column : columns)
        shares += column.flex;
    const QRectF inner = row.adjusted(16, 0, -16, 0);
    // Measured with the application's font and not a view's, since no style option is at hand
    // here; callers with equal rectangles thus get equal columns.
    const qreal reference = QFontMetricsF(referenceFont(QGuiApplication::font()))
                                .horizontalAdvance(QLatin1String(referenceSample)) +
                            gap;
    // The reference column's share, or the room of a whole reference; the others share the rest.
    const qreal first =
        std::min(std::max(inner.width() * columns[0].flex / shares, reference), inner.width());
    // The shares add up to 12. For a row 900 wide the inner width is 868 and the first share 868 *
    // 2 / 12 = 144.7. If the sample with its gap needs 160, the first column takes 160 and the
    // other ten shares get 708 / 10 = 70.8 each. The cap at the inner width above keeps this from
    // going negative.
    const qreal rest = (inner.width() - first) / (shares - columns[0].flex);
    QList<QRectF> rects;
    qreal left = inner.left();
    for (const Column &column : columns) {
        const qreal width = rects.isEmpty() ? first : rest * column.flex;
        // The gap is taken from the cell but not from the step to the next one, so neighbouring
        // texts stay 8 pixels apart.
        rects << QRectF(left, inner.top(), width - gap, inner.height());
        left += width;
    }
    return rects;
}

QFont FulfillmentOrderDelegate::referenceFont(const QFont &base)
{
    return rowFont(base, 16, QFont::Bold);
}

QStringList FulfillmentOrderDelegate::tileTexts(const QModelIndex &index) const
{
    // The cast is unchecked: the view's model must be the OrderListModel itself, not a proxy over
    // it.
    const auto *model = static_cast<const OrderListModel *>(index.model());
    const BhgOrderModel &order = model->items().at(index.row());
    // Pages count from 1: row 0 of page 1 has offset 0 and shows as 1, while row 0 of page 2 shows
    // as the page size plus 1.
    const int position = (m_page() - 1) * PaginationFooterState::pageSize + index.row();
    // `value(1)` gives an empty string when there is no creation date, where plain indexing would
    // be out of range.
    return {QString::number(position + 1), order.referenceNumber, timeAgoLines(order.createdDate).value(1)};
}

QSize FulfillmentOrderDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {0, rowHeight};
}

void FulfillmentOrderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const AppColorScheme &c = currentThemeColors();
    painter->save();
    // The base class does not paint here, so the ground has to be filled first, and no selection
    // or focus look is drawn. The hover tint is translucent and needs this ground beneath it.
    painter->fillRect(option.rect, c.surface);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, AppThemeBuilder::withOpacity(c.primary, 0.06));
    if (option.rect.width() >= tableFrom)
        paintTableRow(painter, option, index);
    else
        paintTile(painter, option, index);
    painter->setPen(currentTheme().dividerColor);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

void FulfillmentOrderDelegate::paintTableRow(QPainter *p, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    const auto *model = static_cast<const OrderListModel *>(index.model());
    const BhgOrderModel &order = model->items().at(index.row());
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    const QList<QRectF> cells = columnRects(option.rect);
    const QFont &base = option.font;
    const qreal middle = option.rect.center().y();

    const QString company = index.data(OrderListModel::CustomerRole).toString();
    QRectF reference = cells[0];
    if (!company.isEmpty()) {
        // In a row 64 high starting at 0, `middle` is 31, so the reference ends at 33 and the
        // company starts at 34. Without a company the reference keeps the full cell and is
        // centred.
        reference.setBottom(middle + 2);
        drawText(p, cells[0].adjusted(0, cells[0].height() / 2 + 2, 0, 0), company, rowFont(base, 12),
                 c.onSurfaceVariant, Qt::AlignLeft | Qt::AlignTop);
    }
    drawText(p, reference, order.referenceNumber, referenceFont(base), c.primary,
             Qt::AlignLeft | (company.isEmpty() ? Qt::AlignVCenter : Qt::AlignBottom));

    const QStringList created = timeAgoLines(order.createdDate);
    if (!created.isEmpty()) {
        drawText(p, cells[1].adjusted(0, 0, 0, -cells[1].height() / 2), created[0], rowFont(base, 13),
                 c.onSurface, Qt::AlignLeft | Qt::AlignBottom);
        drawText(p, cells[1].adjusted(0, cells[1].height() / 2, 0, 0), created[1], rowFont(base, 11),
                 c.onSurfaceVariant, Qt::AlignLeft | Qt::AlignTop);
    }
    drawText(p, cells[2], QString::number(order.itemCount), rowFont(base, 14, QFont::DemiBold), c.onSurface);
    drawText(p, cells[3],
             order.shipDate ? order.shipDate->toString(QStringLiteral("MMM dd, yyyy")) : QStringLiteral("—"),
             rowFont(base, 14), c.onSurface);
    if (order.assignedToName.isEmpty())
        drawText(p, cells[4], QStringLiteral("Not Assigned"), rowFont(base, 14, QFont::Normal, true),
                 c.outline);
    else
        drawText(p, cells[4], order.assignedToName, rowFont(base, 14), c.onSurface);
    // An order without a priority gets a dash, while the status below is drawn as a badge in any
    // case.
    const BhgOrderPriorityType priority = BhgOrderPriorityType::fromId(order.priority);
    if (priority == BhgOrderPriorityType::none)
        drawText(p, cells[5], QStringLiteral("—"), rowFont(base, 13), c.onSurfaceVariant);
    else
        drawPill(p, cells[5].left(), middle, priority.label(), BhgOrderTones::priority(theme, priority), 10);
    const BhgOrderStatusType status = BhgOrderStatusType::fromId(order.orderStatus);
    drawPill(p, cells[6].left(), middle, status.label(), BhgOrderTones::status(theme, status), 11);
}

void FulfillmentOrderDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const auto *model = static_cast<const OrderListModel *>(index.model());
    const BhgOrderModel &order = model->items().at(index.row());
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    const QRectF row = QRectF(option.rect).adjusted(16, 0, -16, 0);
    const QFont &base = option.font;
    const qreal middle = row.center().y();

    const QStringList texts = tileTexts(index);
    const QRectF circle(row.left(), middle - 18, 36, 36);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(c.primary);
    p->drawEllipse(circle);
    // Ends the antialiasing, brush and missing pen set for the circle before the texts are drawn.
    p->restore();
    drawText(p, circle, texts[0], rowFont(base, 13, QFont::Bold), c.onPrimary, Qt::AlignCenter);

    // Trailing: the status badge and a chevron.
    const qreal chevronLeft = row.right() - 20;
    // The icon is made for the device's pixel ratio, so that it stays sharp on scaled screens.
    p->drawPixmap(QPointF(chevronLeft, middle - 10),
                  MaterialIcon::pixmap(QStringLiteral("chevron_right"), c.onSurfaceVariant, 20,
                                       p->device()->devicePixelRatioF()));
    const BhgOrderStatusType status = BhgOrderStatusType::fromId(order.orderStatus);
    const QFont statusFont = rowFont(base, 11, QFont::Bold);
    // The badge is placed from its right edge, so its width must be known before it is drawn; the
    // font and padding must equal those `drawPill` uses for size 11.
    const qreal statusWidth = QFontMetricsF(statusFont).horizontalAdvance(status.label()) + 16;
    const qreal statusLeft = chevronLeft - 8 - statusWidth;

    const qreal textLeft = circle.right() + 16;
    const QFont titleFont = referenceFont(base);
    const qreal referenceWidth = QFontMetricsF(titleFont).horizontalAdvance(order.referenceNumber);
    // Ends before the status badge even when the badge stands on the upper line, so the time
    // cannot run under it where it drops down.
    const QRectF subtitle(textLeft, middle + 4, statusLeft - 8 - textLeft, row.height() / 2 - 4);
    const QFont subtitleFont = rowFont(base, 13);
    const qreal subtitleMiddle = subtitle.top() + QFontMetricsF(subtitleFont).height() / 2;
    // The status badge stands beside the reference where both fit; otherwise it ends the line beneath, so
    // the reference shows whole: its tail is what tells orders apart.
    const bool statusBeside = textLeft + referenceWidth <= statusLeft - 8;
    drawPill(p, statusLeft, statusBeside ? middle : subtitleMiddle, status.label(),
             BhgOrderTones::status(theme, status), 11);
    // In that example the title is 170 wide with the status beside it, and 248 when the status has
    // dropped and the title may run up to the chevron.
    const QRectF title(textLeft, row.top(), (statusBeside ? statusLeft : chevronLeft) - 8 - textLeft,
                       row.height() / 2);
    drawText(p, title, texts[1], titleFont, c.primary, Qt::AlignLeft | Qt::AlignBottom);
    qreal subtitleLeft = textLeft;
    const BhgOrderPriorityType priority = BhgOrderPriorityType::fromId(order.priority);
    if (priority != BhgOrderPriorityType::none) {
        // The badge follows the reference where both fit; otherwise it leads the line beneath, so the
        // reference shows whole.
        const qreal badgeWidth =
            QFontMetricsF(rowFont(base, 10, QFont::Bold)).horizontalAdvance(priority.label()) + 16;
        const AppTone tone = BhgOrderTones::priority(theme, priority);
        // With the 180 reference and a badge of 50, 180 + 8 + 50 = 238 fits into 248, so the badge
        // stays on the upper line. Otherwise the width `drawPill` returns moves the time to the
        // right of it.
        if (referenceWidth + 8 + badgeWidth <= title.width())
            drawPill(p, title.left() + referenceWidth + 8, title.bottom() - 10, priority.label(), tone, 10);
        else
            subtitleLeft += drawPill(p, textLeft, subtitleMiddle, priority.label(), tone, 10) + 8;
    }
    // Moves the left edge alone; the right edge stays before the status, so a long phrase is
    // shortened instead of overlapping.
    drawText(p, subtitle.adjusted(subtitleLeft - textLeft, 0, 0, 0), texts[2], subtitleFont,
             c.onSurfaceVariant, Qt::AlignLeft | Qt::AlignTop);
}
