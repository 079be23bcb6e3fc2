/*
 * Sizes and paints schedule rows, either as tiles with title, priority badge, equipment and
 * wrapping chips, or as table cells. A tile's height and its painting must agree: sizeHint()
 * counts chip rows through chipRows(), and paintTile() later places the chips with the same flow
 * function, so both have to use the same width and text measurements. Those measurements come from
 * a cache filled by const methods, valid for one row font at a time.
 */
#include "ScheduleDelegate.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormats.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ChipFlow.h"
#include "features/EquipmentMaintenance/State/PmScheduleListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/SelectionFade.h"
#include "widgets/TileCard.h"

#include <QListView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

using ScheduleRole = PmScheduleListModel::Role;

// The priority badge: the priority in its colour on a pill of that colour, left-aligned in `box`.
void paintPriorityBadge(QPainter *p, const QRectF &box, const QString &priority, const QFont &base)
{
    const QColor color = pmPriorityColor(priority, currentThemeColors());
    QFont font = RecordDelegate::scaled(base, 0.8);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    // Text 40.3 px wide gives 41 + 16 = 57 px. Eliding at width - 12, here 45 px, lets it through
    // whole; in a box of only 50 px it would be cut to 38 px.
    const qreal width = std::min(box.width(), std::ceil(metrics.horizontalAdvance(priority)) + 16);
    const QRectF pill(box.left(), box.center().y() - 10, width, 20);
    QColor fill = color, line = color;
    fill.setAlphaF(0.12);
    line.setAlphaF(0.4);
    p->setPen(QPen(line, 0.8));
    p->setBrush(fill);
    p->drawRoundedRect(pill, 10, 10);
    p->setFont(font);
    p->setPen(color);
    p->drawText(pill, Qt::AlignCenter, metrics.elidedText(priority, Qt::ElideRight, width - 12));
}

constexpr qreal tileChipHeight = 22;
constexpr qreal tileChipGap = 6;
// The tile's chips start this far from the row's left edge and stop this far from its right one.
constexpr qreal chipsLeft = 8 + 16;
// Both sums repeat paintTile()'s numbers: the card's inset of 8, then 16 on the left and 36 on the
// right. A row 400 px wide leaves 400 - 24 - 44 = 332 px for chips in either place. If one side
// changes alone, the counted rows no longer match the painted ones.
constexpr qreal chipsRight = 8 + 36;

// The tile's chips, in rows from `origin` within `width`.
QList<QRectF> tileChipBoxes(const QList<qreal> &textWidths, QPointF origin, qreal width)
{
    return flowChips(textWidths, origin, width, 8, tileChipHeight, tileChipGap);
}

// A bound on the texts kept: a list of many distinct chips measures them again rather than grow without end.
constexpr qsizetype keptChipWidths = 4096;

} // namespace

ScheduleDelegate::ScheduleDelegate(Kind kind, QObject *parent)
    : RecordDelegate(kind, ScheduleRole::LoadingRole, ScheduleRole::LoadingRole, parent), m_kind(kind)
{
}

QList<qreal> ScheduleDelegate::chipWidths(const QStringList &chips, const QFont &rowFont) const
{
    // The cache is emptied when the row font changes or the bound is passed. The bound is checked
    // only on entry, so a single call may exceed it by the number of its chips.
    if (!m_chipMetrics || rowFont != m_rowFont || m_chipWidths.size() > keptChipWidths) {
        m_rowFont = rowFont;
        // The same 0.8 scale as the chip font in paintTile(). Callers pass the unscaled row font;
        // passing the chip font would shrink the measurements twice.
        m_chipMetrics = QFontMetricsF(scaled(rowFont, 0.8));
        m_chipWidths.clear();
    }
    QList<qreal> widths;
    widths.reserve(chips.size());
    for (const QString &chip : chips) {
        auto kept = m_chipWidths.constFind(chip);
        if (kept == m_chipWidths.cend())
            kept = m_chipWidths.insert(chip, m_chipMetrics->horizontalAdvance(chip));
        // The width is copied out at once, so a later insertion that rehashes the table cannot
        // harm it.
        widths << *kept;
    }
    return widths;
}

int ScheduleDelegate::chipRows(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QListView *>(option.widget);
    // As the list lays its rows out: the viewport less the spacing on both sides and the scroll bar's room
    // (the list does not lay its rows out again when the bar shows).
    const int rowWidth = view ? view->contentsRect().width() - view->verticalScrollBar()->sizeHint().width() -
                                    2 * view->spacing()
                              : option.rect.width();
    // The flow starts at the origin, so the top of each box depends only on its row: 0, 28, 56 and
    // so on.
    const QList<QRectF> boxes =
        tileChipBoxes(chipWidths(index.data(ScheduleRole::ChipsRole).toStringList(), option.font), {},
                      rowWidth - chipsLeft - chipsRight);
    // A last box at top 56 gives 56 / 28 + 1 = 3 rows; rounding absorbs floating-point error. No
    // chips still count as one row, so sizeHint() never goes below the base height.
    return boxes.isEmpty() ? 1 : int(std::lround(boxes.last().top() / (tileChipHeight + tileChipGap))) + 1;
}

QSize ScheduleDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_kind == Kind::TableCell)
        return RecordDelegate::sizeHint(option, index);
    // The base height already includes the first chip row, and each further one adds 22 + 6 = 28
    // px: three rows make the tile 56 px taller.
    return QSize(240, scheduleTileHeight + int(tileChipHeight + tileChipGap) * (chipRows(option, index) - 1));
}

void ScheduleDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    // One strength drives the whole selected look: border colour and width (0.5 at strength 0, 1.5
    // at 1), ground, title, chevron and chip ground, so they fade together.
    const qreal selected = SelectionFade::strength(option, index);
    const QColor primary = pal.color(QPalette::Highlight);
    const QRectF card = QRectF(option.rect).adjusted(8, 3, -8, -3);
    QColor tint = primary;
    tint.setAlphaF(0.1);
    const QString priority = index.data(ScheduleRole::PriorityRole).toString();
    paintTileCard(p, card, SelectionFade::blend(pal.color(QPalette::Mid), primary, selected), 0.5 + selected,
                  SelectionFade::blend(pal.color(QPalette::Base), tint, selected),
                  pmPriorityColor(priority, currentThemeColors()));

    const qreal left = card.left() + 16;
    // The 36 px at the right hold the chevron, which is drawn 20 px wide starting 30 px from the
    // card's edge.
    const qreal right = card.right() - 36;
    const QFont small = smaller(option.font);
    const QColor titleColor = SelectionFade::blend(pal.color(QPalette::Text), primary, selected);
    // The badge may take a third of the line but no more than 90 px. In a row 400 px wide a third
    // of 332 is about 111, so 90 applies and the title gets 332 - 90 - 8 = 234 px, however short
    // the priority is.
    const qreal badgeRoom = std::min<qreal>(90, (right - left) / 3);
    paintText(p, QRectF(left, card.top() + 8, right - left - badgeRoom - 8, 22),
              index.data(ScheduleRole::TitleRole).toString(), bold(option.font), titleColor);
    // Measured in the regular weight although the badge is painted bold. The 24 px exceed the
    // pill's own 16 by 8, which leaves room for the wider letters; what still does not fit is
    // elided. The pill starts at the left of this box, so it can end a little short of `right`.
    const qreal badgeWidth =
        std::min(badgeRoom, QFontMetricsF(scaled(option.font, 0.8)).horizontalAdvance(priority) + 24);
    paintPriorityBadge(p, QRectF(right - badgeWidth, card.top() + 8, badgeWidth, 22), priority, option.font);
    const QColor muted = pal.color(QPalette::PlaceholderText);
    paintText(p, QRectF(left, card.top() + 32, right - left, 20),
              index.data(ScheduleRole::EquipmentRole).toString(), small, muted);

    // Every chip, in as many rows as they need; a selected tile's tint is under them, so their background
    // is a stronger tint of it.
    const QFont chipFont = scaled(option.font, 0.8);
    QColor selectedChip = primary;
    selectedChip.setAlphaF(0.18);
    const QColor chipFill = SelectionFade::blend(pal.color(QPalette::AlternateBase), selectedChip, selected);
    const QStringList chips = index.data(ScheduleRole::ChipsRole).toStringList();
    // Starts 58 px below the card's top, with further rows at 86 and 114.
    const QList<QRectF> boxes =
        tileChipBoxes(chipWidths(chips, option.font), {left, card.top() + 58}, right - left);
    // Chips and boxes are paired by index, so the flow has to return one box for each width, in
    // the same order.
    for (qsizetype i = 0; i < chips.size(); ++i) {
        p->setPen(Qt::NoPen);
        p->setBrush(chipFill);
        p->drawRoundedRect(boxes[i], 6, 6);
        paintText(p, boxes[i].adjusted(7, 0, -7, 0), chips[i], chipFont, muted);
    }
    p->drawPixmap(QPointF(card.right() - 30, card.center().y() - 10),
                  MaterialIcon::pixmap(QStringLiteral("chevron_right"), titleColor, 20));
}

void ScheduleDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // Cards and tiles share one look; a change to paintTile() shows in both.
    paintTile(p, option, index);
}

void ScheduleDelegate::paintCell(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &at) const
{
    const QPalette &pal = option.palette;
    const QRectF r = option.rect;
    const QRectF inner = r.adjusted(6, 0, -6, 0);
    // The column decides the look: priority as a badge, title in bold, the others in the row font.
    // The text is the cell's display data, not one of the roles that the tile reads.
    if (at.column() == PmScheduleListModel::PriorityColumn)
        paintPriorityBadge(p, inner, at.data().toString(), option.font);
    else
        paintText(p, inner, at.data().toString(),
                  at.column() == PmScheduleListModel::TitleColumn ? bold(option.font) : option.font,
                  pal.color(QPalette::Text));
    p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
    // Each cell draws its own stretch of the separator, and neighbouring cells join into one line
    // under the row.
    p->drawLine(r.bottomLeft(), r.bottomRight());
}
