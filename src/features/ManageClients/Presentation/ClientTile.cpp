/*
 * Paints the client rows straight from model data, without a widget per row. Every position is
 * derived from the row's rectangle, and menuButtonRect() is public so that the click test in
 * ClientsList uses the same place as the painting. paint() and sizeHint() both branch on
 * EndRowRole first, as the end row has its own look and height.
 */
#include "ClientTile.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/State/ClientListModel.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int sideMargin = 12;
constexpr int badgeSize = 40;
constexpr int menuSize = 40;

// The card takes a fixed height from the row's top, so an 80 px row leaves its gap of 8 px below.
// A row 400 px wide starting at 0 gives a card from x 12 with width 376.
QRect cardRect(const QRect &rowRect)
{
    return QRect(rowRect.left() + sideMargin, rowRect.top(), rowRect.width() - 2 * sideMargin,
                 ClientTile::cardHeight);
}

void paintEndRow(QPainter *painter, const QRect &row, const AppColorScheme &colors)
{
    const QRectF ring(row.center().x() - 12, row.center().y() - 12, 24, 24);
    painter->setPen(QPen(colors.primary, 3, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    // drawArc() counts in sixteenths of a degree. The arc starts at twelve o'clock and a negative
    // sweep runs clockwise, so 270 degrees end at nine o'clock and leave the upper left quarter
    // open.
    painter->drawArc(ring, 90 * 16, -270 * 16);
}

} // namespace

// QRect::right() is the last pixel inside, left + width - 1. For a card at x 12 with width 376 it
// is 387, so the button starts at 387 - 8 - 40 = 339.
QRect ClientTile::menuButtonRect(const QRect &rowRect)
{
    const QRect card = cardRect(rowRect);
    return QRect(card.right() - 8 - menuSize, card.center().y() - menuSize / 2, menuSize, menuSize);
}

void ClientTile::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const AppColorScheme colors = currentThemeColors();
    // The view uses one painter for many rows, so both ways out of this method must restore it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(ClientListModel::EndRowRole).toBool()) {
        paintEndRow(painter, option.rect, colors);
        painter->restore();
        return;
    }

    const QRect card = cardRect(option.rect);
    QPainterPath outline;
    // The half pixel inset puts the 1 px outline on pixel centres, which keeps it sharp under
    // antialiasing.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter->fillPath(outline, colors.surface);
    if (option.state & QStyle::State_MouseOver)
        painter->fillPath(outline, BrandLook::withAlpha(colors.primary, 0.06));
    painter->setPen(QPen(colors.outlineVariant, 1));
    painter->drawPath(outline);

    const bool company = index.data(ClientListModel::CompanyRole).toBool();
    const QRect badge(card.left() + 16, card.center().y() - badgeSize / 2, badgeSize, badgeSize);
    painter->setPen(Qt::NoPen);
    painter->setBrush(company ? colors.primary : colors.secondary);
    painter->drawEllipse(badge);
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(badge.center() - QPoint(9, 9),
                        MaterialIcon::pixmap(company ? QStringLiteral("business") : QStringLiteral("person"),
                                             company ? colors.onPrimary : colors.onSecondary, 18, ratio));

    const QRect menu = menuButtonRect(option.rect);
    painter->drawPixmap(
        menu.center() - QPoint(12, 12),
        MaterialIcon::pixmap(QStringLiteral("more_vert"), colors.onSurfaceVariant, 24, ratio));

    // Starts 16 px after the badge and ends 8 px before the menu button, hence the 24. With the
    // badge's right at 67 and the button at 339 the width is 339 - 67 - 24 = 248.
    const QRect text(badge.right() + 16, card.top() + 12, menu.left() - badge.right() - 24,
                     card.height() - 24);
    painter->setPen(colors.onSurface);
    painter->setFont(BrandLook::textFont(15, QFont::DemiBold));
    const QString title = painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                            Qt::ElideRight, text.width());
    // The title sits at the bottom of the upper half and the subtitle at the top of the lower one,
    // so the two lines meet around the card's middle.
    painter->drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignLeft | Qt::AlignBottom, title);
    painter->setPen(colors.onSurfaceVariant);
    painter->setFont(BrandLook::textFont(12));
    const QString subtitle = painter->fontMetrics().elidedText(
        index.data(ClientListModel::SubtitleRole).toString(), Qt::ElideRight, text.width());
    painter->drawText(text.adjusted(0, text.height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, subtitle);
    painter->restore();
}

QSize ClientTile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(ClientListModel::EndRowRole).toBool())
        return {option.rect.width(), endRowHeight};
    return {option.rect.width(), cardHeight + gapBelow};
}

#include "moc_ClientTile.cpp"
