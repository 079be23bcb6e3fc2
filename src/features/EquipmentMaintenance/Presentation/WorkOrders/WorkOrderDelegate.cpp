/*
 * Paints work orders for both views of the list, taking each value from the model's roles at the
 * moment of painting. RecordDelegate supplies the shared text helpers and receives the kind and
 * the progress role; this class adds the tile and the table cell. Both draw the status through
 * paintStatusBadge, whose returned width lets the tile place the text that follows. Nothing is
 * cached between calls, so changed data or a changed theme shows with the next repaint.
 */
#include "WorkOrderDelegate.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"
#include "features/EquipmentMaintenance/State/WorkOrderListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/SelectionFade.h"
#include "widgets/TileCard.h"

#include <QLocale>
#include <QPainter>

namespace {

using WorkOrderRole = WorkOrderListModel::Role;
// Passed to RecordDelegate in place of a picture role, since these rows have no image.
constexpr int noPictures = -1;

QColor statusColorOf(const QModelIndex &index)
{
    return EquipmentPanelRules::woStatusColor(index.data(WorkOrderRole::StatusRole).toString(),
                                              currentTheme());
}

// The status as stored on a pill of its colour; returns the width it took.
qreal paintStatusBadge(QPainter *p, QPointF topLeft, const QString &status, const QColor &color,
                       const QFont &base)
{
    // Scaled from the view's font, while the pill's height stays at 18; a much larger base font
    // would outgrow it.
    QFont font = RecordDelegate::scaled(base, 0.8);
    font.setBold(true);
    // The 16 is 8 of room on each side of the text.
    const qreal width = QFontMetricsF(font).horizontalAdvance(status) + 16;
    const QRectF pill(topLeft, QSizeF(width, 18));
    QColor fill = color, border = color;
    fill.setAlphaF(0.12);
    border.setAlphaF(0.4);
    p->setPen(QPen(border, 0.8));
    p->setBrush(fill);
    p->drawRoundedRect(pill, 9, 9);
    p->setPen(color);
    p->setFont(font);
    p->drawText(pill, Qt::AlignCenter, status);
    return width;
}

} // namespace

WorkOrderDelegate::WorkOrderDelegate(Kind kind, QObject *parent)
    : RecordDelegate(kind, noPictures, WorkOrderRole::ProgressRole, parent)
{
}

void WorkOrderDelegate::paintTile(QPainter *p, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QPalette &pal = option.palette;
    // A strength rather than a yes or no: the colours and the outline below are blended by it, so
    // a selection can fade in and out.
    const qreal selected = SelectionFade::strength(option, index);
    const QColor primary = pal.color(QPalette::Highlight);
    const QColor status = statusColorOf(index);
    const QRectF card = QRectF(option.rect).adjusted(8, 3, -8, -3);
    QColor tint = primary;
    tint.setAlphaF(0.1);
    // The outline grows from 0.5 when unselected to 1.5 when fully selected, while its colour and
    // the fill move towards the primary colour.
    paintTileCard(p, card, SelectionFade::blend(pal.color(QPalette::Mid), primary, selected), 0.5 + selected,
                  SelectionFade::blend(pal.color(QPalette::Base), tint, selected));
    p->setPen(Qt::NoPen);
    p->setBrush(status);
    // The strip is 44 tall, so starting 22 above the centre keeps it in the middle of the card.
    p->drawRoundedRect(QRectF(card.left() + 10, card.center().y() - 22, 6, 44), 3, 3);

    const QColor numberColor = SelectionFade::blend(pal.color(QPalette::Text), primary, selected);
    // The C locale keeps English month names whatever the system language. A missing date is
    // invalid and gives an empty text.
    const QString day =
        QLocale::c().toString(index.data(WorkOrderRole::ScheduledRole).toDate(), QStringLiteral("MMM d"));
    const QFont small = smaller(option.font);
    const qreal dayWidth = QFontMetricsF(small).horizontalAdvance(day) + 8;
    const qreal textLeft = card.left() + 28;
    // Keeps 36 free at the right for the chevron and the day's own width before it. On a card from
    // 0 to 400 with dayWidth 48, the texts run from 28 to 316, the day from 316 to 364 and the
    // chevron from 370 to 390.
    const qreal textRight = card.right() - 36 - dayWidth;
    paintText(p, QRectF(textLeft, card.top() + 8, textRight - textLeft, 22),
              index.data(WorkOrderRole::NumberRole).toString(), bold(option.font), numberColor);
    const QString statusText = index.data(WorkOrderRole::StatusRole).toString();
    // The badge is painted first because its width decides where the priority and assignee begin.
    const qreal badge =
        paintStatusBadge(p, QPointF(textLeft, card.top() + 34), statusText, status, option.font);
    const QString line = index.data(WorkOrderRole::PriorityRole).toString() + QStringLiteral(" · ") +
                         index.data(WorkOrderRole::AssigneeRole).toString();
    // Starts 8 after the badge and still ends at textRight, so a long status takes room from this
    // line and not from the day.
    paintText(p, QRectF(textLeft + badge + 8, card.top() + 33, textRight - textLeft - badge - 8, 20), line,
              small, pal.color(QPalette::PlaceholderText));
    // The box has the card's full height, unlike the two text lines, so the day belongs to neither
    // of them.
    paintText(p, QRectF(textRight, card.top(), dayWidth, card.height()), day, small,
              pal.color(QPalette::PlaceholderText), Qt::AlignRight);
    p->drawPixmap(QPointF(card.right() - 30, card.center().y() - 10),
                  MaterialIcon::pixmap(QStringLiteral("chevron_right"), numberColor, 20));
}

void WorkOrderDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    paintTile(p, option, index);
}

void WorkOrderDelegate::paintCell(QPainter *p, const QStyleOptionViewItem &option,
                                  const QModelIndex &at) const
{
    const QPalette &pal = option.palette;
    // The roles are read from the row's first column, whichever cell is being painted; `at` serves
    // only to pick the column.
    const QModelIndex index = at.siblingAtColumn(0);
    const QRectF cell = QRectF(option.rect).adjusted(6, 0, -6, 0);
    switch (at.column()) {
    case WorkOrderListModel::NumberColumn:
        paintText(p, cell, index.data(WorkOrderRole::NumberRole).toString(), bold(option.font),
                  pal.color(QPalette::Text));
        break;
    case WorkOrderListModel::StatusColumn:
        // Half of the pill's height of 18, which centres it in the cell.
        paintStatusBadge(p, QPointF(cell.left(), cell.center().y() - 9),
                         index.data(WorkOrderRole::StatusRole).toString(), statusColorOf(index), option.font);
        break;
    case WorkOrderListModel::PriorityColumn:
        paintText(p, cell, index.data(WorkOrderRole::PriorityRole).toString(), option.font,
                  pal.color(QPalette::Text));
        break;
    case WorkOrderListModel::AssigneeColumn:
        paintText(p, cell, index.data(WorkOrderRole::AssigneeRole).toString(), option.font,
                  pal.color(QPalette::Text));
        break;
    // Whatever column is not named above shows the scheduled date, so a column added to the model
    // needs a case of its own here.
    default:
        paintText(p, cell,
                  QLocale::c().toString(index.data(WorkOrderRole::ScheduledRole).toDate(),
                                        QStringLiteral("yyyy-MM-dd")),
                  option.font, pal.color(QPalette::Text));
    }
}
