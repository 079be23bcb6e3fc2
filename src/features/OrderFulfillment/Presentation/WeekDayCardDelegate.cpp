/*
 * Paints a day card of the week calendar directly with the view's painter. texts() turns the
 * model's roles into three or four strings, and paint() picks them up by position, so the order of
 * that list is a contract between the two. The look set from outside decides how long the date
 * words are, whether the card is compact and how wide sizeHint() says it is. paint() works from
 * the back to the front: shadow or outline, focus ring, then month and day, weekday and count, a
 * third of the inner height apiece.
 */
#include "WeekDayCardDelegate.h"

#include "core/theme/ThemeNotifier.h"
#include "core/utils/DateTimeText.h"
#include "features/OrderFulfillment/Presentation/WeekDayCardsModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

using DayRole = WeekDayCardsModel::Role;

// Text too long for the box ends in an ellipsis instead of running into the next card. The painter
// keeps this font and pen afterwards; paint() undoes them with its save() and restore().
void drawLine(QPainter *p, const QRectF &box, const QString &text, const QFont &font, const QColor &color,
              Qt::Alignment align = Qt::AlignCenter)
{
    p->setFont(font);
    p->setPen(color);
    p->drawText(box, int(align), QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace

QStringList WeekDayCardDelegate::texts(const QModelIndex &index, const Look &look)
{
    const QDate date = index.data(DayRole::DateRole).toDate();
    // An invalid count means unknown and shows as a dash, while a known count of zero shows as
    // "0".
    const QVariant count = index.data(DayRole::CountRole);
    QStringList lines{
        DateTimeText::format(date, look.longMonths ? QStringLiteral("MMMM d") : QStringLiteral("MMM d")),
        DateTimeText::format(date, look.longWeekdays ? QStringLiteral("EEEE") : QStringLiteral("EEE")),
        count.isValid() ? QString::number(count.toLongLong()) : QStringLiteral("—")};
    // The fourth string exists from a width of 80 up: a card 79 wide gets three lines, one 80 wide
    // gets four. paint() checks the list's size before it reads that string.
    if (look.cardWidth >= compactBelow)
        lines << QStringLiteral("orders");
    return lines;
}

void WeekDayCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    const bool selected = index.data(DayRole::SelectedRole).toBool();
    const bool today = index.data(DayRole::TodayRole).toBool();
    const bool small = compact();
    const QStringList lines = texts(index, m_look);
    // The margin leaves room for what is drawn outside the card: the shadow reaches 4 below it and
    // the focus ring 3 around it. Of a 96 high row the card keeps 86.
    const QRectF card = QRectF(option.rect).adjusted(3, 3, -3, -7);

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (selected) {
        QColor shadow = c.primary;
        // Three faint layers, the largest first, overlap into a soft edge that is densest next to
        // the card. Spread 3 reaches 1 beyond the sides and 4 below the card; spread 1 stays
        // inside the sides and reaches 2 below.
        for (int spread = 3; spread >= 1; --spread) {
            shadow.setAlphaF(0.12);
            p->setPen(Qt::NoPen);
            p->setBrush(shadow);
            p->drawRoundedRect(card.adjusted(-spread + 2, spread, spread - 2, spread + 1), 12, 12);
        }
        // The pen is still off from the shadow loop, so the selected card has no outline.
        p->setBrush(c.primary);
        p->drawRoundedRect(card, 12, 12);
    } else {
        const qreal border = today ? 2 : 1;
        p->setPen(QPen(today ? c.secondary : c.outlineVariant, border));
        p->setBrush(c.surfaceContainerHighest);
        // A stroke runs half to either side of its path. Moving the path in by half the border, 1
        // for today's border of 2, keeps the outline within the card.
        p->drawRoundedRect(card.adjusted(border / 2, border / 2, -border / 2, -border / 2), 12, 12);
    }
    if (option.state & QStyle::State_HasFocus) {
        p->setPen(QPen(theme.focus, 2));
        p->setBrush(Qt::NoBrush);
        // Two outside the card with a radius of 12 + 2, the ring runs parallel to the card's
        // corners.
        p->drawRoundedRect(card.adjusted(-2, -2, 2, 2), 14, 14);
    }

    const QColor ink = selected ? c.onPrimary : c.onSurface;
    const qreal pad = small ? 4 : 10;
    const QRectF inner = card.adjusted(pad, 8, -pad, -8);
    const qreal third = inner.height() / 3;
    drawLine(p, QRectF(inner.left(), inner.top(), inner.width(), third), lines[0],
             BrandLook::condensedFont(small ? 11 : 15), ink);

    const QFont weekdayFont = BrandLook::textFont(small ? 10 : 12, QFont::DemiBold);
    QRectF weekday(inner.left(), inner.top() + third, inner.width(), third);
    // Today's pill goes down before the weekday so that the word lies on top. It is the word's
    // width plus 12, so 40 becomes 52, but no wider than the inner card.
    if (today) {
        const qreal badgeWidth =
            std::min(inner.width(), QFontMetricsF(weekdayFont).horizontalAdvance(lines[1]) + 12);
        const QRectF badge(inner.center().x() - badgeWidth / 2, weekday.center().y() - 9, badgeWidth, 18);
        QColor tint = c.secondary;
        tint.setAlphaF(selected ? 0.55 : 0.2);
        p->setPen(Qt::NoPen);
        p->setBrush(tint);
        p->drawRoundedRect(badge, 9, 9);
    }
    drawLine(p, weekday, lines[1], weekdayFont, ink);

    const QFont countFont = BrandLook::condensedFont(small ? 13 : 16);
    const QFont wordFont = BrandLook::textFont(11);
    const int iconSize = small ? 12 : 16;
    const QString word = lines.size() > 3 ? QLatin1Char(' ') + lines[3] : QString();
    // Icon, gap, count and word are measured together so that they are centred as one group. The
    // space in front of the word counts as part of it.
    const qreal width = iconSize + 3 + QFontMetricsF(countFont).horizontalAdvance(lines[2]) +
                        QFontMetricsF(wordFont).horizontalAdvance(word);
    const QRectF countRow(inner.left(), inner.top() + 2 * third, inner.width(), third);
    // A group wider than the card starts at the left edge and loses its end to the ellipsis, not
    // its icon.
    qreal x = std::max(inner.left(), countRow.center().x() - width / 2);
    p->drawPixmap(
        QPointF(x, countRow.center().y() - iconSize / 2.0),
        MaterialIcon::pixmap(QStringLiteral("receipt"), ink, iconSize, p->device()->devicePixelRatioF()));
    x += iconSize + 3;
    const QRectF rest(x, countRow.top(), inner.right() - x, countRow.height());
    drawLine(p, rest, lines[2], countFont, ink, Qt::AlignLeft | Qt::AlignVCenter);
    if (!word.isEmpty()) {
        const qreal countWidth = QFontMetricsF(countFont).horizontalAdvance(lines[2]);
        drawLine(p, rest.adjusted(countWidth, 0, 0, 0), word, wordFont, ink,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
    p->restore();
}

QSize WeekDayCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(qRound(m_look.cardWidth), cardHeight);
}

#include "moc_WeekDayCardDelegate.cpp"
