/*
 * Makes the list row of a client and paints it as a round badge with a name and a subtitle. rowFor
 * stores all that painting needs under item roles, and paint reads them back from the index
 * without touching the client again, so the roles must match on both sides.
 */
#include "ClientPickerTile.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/Model/ClientFormRules.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QPainter>
#include <QStandardItem>

namespace {

constexpr int rowHeight = 64;
constexpr int pickerBadgeSize = 40;

} // namespace

// The new item has no owner yet; the caller must add it to a model or delete it.
QStandardItem *ClientPickerTile::rowFor(const ClientModel &client)
{
    auto *item = new QStandardItem(client.displayName());
    item->setEditable(false);
    item->setData(ClientFormRules::rowSubtitle(client, false), SubtitleRole);
    item->setData(client.clientTypeId == ClientType(ClientType::company).id(), CompanyRole);
    item->setData(client.id, ClientIdRole);
    return item;
}

void ClientPickerTile::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const AppColorScheme colors = currentThemeColors();
    // The view shares one painter between rows, so the pen, brush, font and render hint changed
    // here have to be restored at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The tint is drawn first, so the badge and texts lie on top of it.
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        painter->fillRect(option.rect, BrandLook::withAlpha(colors.primary, 0.08));

    const bool company = index.data(CompanyRole).toBool();
    const QRect badge(option.rect.left() + 16, option.rect.center().y() - pickerBadgeSize / 2,
                      pickerBadgeSize, pickerBadgeSize);
    painter->setPen(Qt::NoPen);
    painter->setBrush(company ? colors.primary : colors.secondary);
    painter->drawEllipse(badge);
    // Rendered at the device's pixel ratio to stay sharp on high-density screens.
    const QPixmap glyph = MaterialIcon::pixmap(
        company ? QStringLiteral("business") : QStringLiteral("person"),
        company ? colors.onPrimary : colors.onSecondary, 18, painter->device()->devicePixelRatioF());
    // The offset of 9 is half the glyph size of 18 and centres it; change the two together.
    painter->drawPixmap(badge.center() - QPoint(9, 9), glyph);

    // Text starts 72 pixels in: margin 16, badge 40, gap 16. A 64-pixel row less 10 above and
    // below leaves 44, so the name sits at the bottom of the upper 22 and the subtitle begins 2
    // pixels below the middle.
    const QRect text = option.rect.adjusted(16 + pickerBadgeSize + 16, 10, -16, -10);
    painter->setPen(colors.onSurface);
    painter->setFont(BrandLook::textFont(15, QFont::DemiBold));
    painter->drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignLeft | Qt::AlignBottom,
                      index.data(Qt::DisplayRole).toString());
    painter->setPen(colors.onSurfaceVariant);
    painter->setFont(BrandLook::textFont(12));
    painter->drawText(text.adjusted(0, text.height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(SubtitleRole).toString());
    painter->restore();
}

QSize ClientPickerTile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The height is fixed because the paint offsets are tuned to it.
    return {option.rect.width(), rowHeight};
}

#include "moc_ClientPickerTile.cpp"
