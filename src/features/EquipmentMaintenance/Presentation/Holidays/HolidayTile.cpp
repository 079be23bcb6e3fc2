/*
 * Draws the holiday rows directly and handles their mouse events, with no child widget per row.
 * Painting, clicking and the tooltip take the bin's place from removeRect(), so the area that
 * reacts is the area that is drawn. The tile keeps no state of its own: texts come from the
 * model's roles at each paint, and a click is passed on as removeRequested() for the receiver to
 * act upon.
 */
#include "HolidayTile.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EmHolidayListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// tileMargin serves twice: as the inset at both ends of the row and as the gap between the date
// box and the texts.
constexpr int tileMargin = 16;
constexpr int dateBox = 44;
constexpr int holidayButtonSize = 40;

} // namespace

// QRect::right() is the last pixel inside, hence the + 1. For a row at 0,0 of 400 x 68, x is 399 -
// 16 - 40 + 1 = 344, so the button covers 344 to 383 and leaves 16 pixels at the end; y is 33 - 20
// = 13.
QRect HolidayTile::removeRect(const QRect &row)
{
    return {row.right() - tileMargin - holidayButtonSize + 1, row.center().y() - holidayButtonSize / 2,
            holidayButtonSize, holidayButtonSize};
}

void HolidayTile::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const AppColorScheme c = currentThemeColors();
    const QRect row = option.rect;
    // The painter is shared with the other rows, so the pen, brush, font and render hint set below
    // must be undone by restore(). An early return in between would leak them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, BrandLook::withAlpha(c.onSurface, 0.04));
    painter->setPen(c.outlineVariant);
    painter->drawLine(row.left() + tileMargin, row.bottom(), row.right() - tileMargin, row.bottom());

    const QRect date(row.left() + tileMargin, row.center().y() - dateBox / 2, dateBox, dateBox);
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.primaryContainer);
    painter->drawRoundedRect(date, 10, 10);
    painter->setPen(c.onPrimaryContainer);
    painter->setFont(BrandLook::textFont(16, QFont::Bold));
    // The day and the month share the 44 pixel box: the day is centred in a strip of 20 pixels
    // from offset 4, the month in one of 18 pixels from offset 22. The strips overlap by 2 pixels,
    // but each text is centred in its own.
    painter->drawText(date.adjusted(0, 4, 0, -dateBox / 2 + 2), Qt::AlignCenter,
                      index.data(EmHolidayListModel::DayRole).toString());
    painter->setFont(BrandLook::textFont(11));
    painter->drawText(date.adjusted(0, dateBox / 2, 0, -4), Qt::AlignCenter,
                      index.data(EmHolidayListModel::MonthRole).toString());

    const QRect bin = removeRect(row);
    // In a row of 400 pixels the date box ends at 59, so the texts start at 76; the bin starts at
    // 344, which leaves 344 - 8 - 76 = 260 pixels. Longer texts are elided to that width and do
    // not run under the bin.
    const int textLeft = date.right() + 1 + tileMargin;
    const int textWidth = bin.left() - 8 - textLeft;
    const QFont titleFont = BrandLook::textFont(15, QFont::DemiBold);
    const QFont subtitleFont = BrandLook::textFont(13);
    painter->setFont(titleFont);
    painter->setPen(c.onSurface);
    const QRect title(textLeft, row.top() + 12, textWidth, 22);
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont).elidedText(index.data(EmHolidayListModel::TitleRole).toString(),
                                                         Qt::ElideRight, textWidth));
    painter->setFont(subtitleFont);
    painter->setPen(c.onSurfaceVariant);
    // simplified() turns line breaks and runs of blanks into single spaces, so that a subtitle of
    // several lines fits the one line there is.
    const QString subtitle = index.data(EmHolidayListModel::SubtitleRole).toString().simplified();
    painter->drawText(QRect(textLeft, title.bottom() + 2, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(subtitleFont).elidedText(subtitle, Qt::ElideRight, textWidth));

    const int glyph = 22;
    // The + 1 makes up for QRect::center() rounding down on an even size: with the bin at 344 to
    // 383 the glyph covers 353 to 374, 9 pixels from either side. The pixmap is asked for at the
    // device's pixel ratio to stay sharp on scaled screens.
    painter->drawPixmap(bin.center().x() - glyph / 2 + 1, bin.center().y() - glyph / 2 + 1,
                        MaterialIcon::pixmap(QStringLiteral("delete_outline"), c.error, glyph,
                                             painter->device()->devicePixelRatioF()));
    painter->restore();
}

QSize HolidayTile::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // No width of its own: the list gives each row the view's width, whatever the window's width was when
    // the (uniform) size was first asked.
    return {0, rowHeight};
}

bool HolidayTile::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                              const QModelIndex &index)
{
    // The removal is asked for on the release of the left button inside the bin. Returning false
    // for other events leaves them to the view's usual handling.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !removeRect(option.rect).contains(mouse->position().toPoint()))
        return false;
    Q_EMIT removeRequested(index.row());
    return true;
}

bool HolidayTile::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                            const QModelIndex &index)
{
    // Only the bin has this tooltip; elsewhere on the row the base class decides. The event's
    // position and option.rect are both in the viewport's coordinates, so they can be compared
    // directly.
    if (event->type() == QEvent::ToolTip && removeRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), QStringLiteral("Remove"), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

#include "moc_HolidayTile.cpp"
