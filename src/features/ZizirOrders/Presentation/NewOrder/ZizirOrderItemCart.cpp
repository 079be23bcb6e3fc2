/*
 * Draws the three kinds of cart rows (group header, warning, product card) and turns a click on a
 * card's delete button into a call of the remove callback. The view asks sizeHint() for a row's
 * height, then paint() fills that rectangle, so both must work from the same constants and
 * conditions. Painting and mouse handling share deleteRect(), which keeps the drawn button and its
 * clickable area in one place. editorEvent() records the hovered row in m_hovered, and paintCard()
 * reads it to highlight the button.
 */
#include "ZizirOrderItemCart.h"

#include "CartListModel.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/CartLineText.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"
#include "widgets/NetworkImagePaint.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int headerHeight = 35;
constexpr int warningHeight = 40;
// Height of a card without ship lines or badge. deleteRect() also centres the button in this
// height, so changing it moves the button as well.
constexpr int cardHeight = 76;
constexpr int shipLineHeight = 15;
// Space reserved below the card, not the badge's own size: paintCard() draws the badge 20 high and
// leaves the rest as margin.
constexpr int badgeHeight = 26;
constexpr int thumbSize = 50;

// The static cast has no runtime check: the index must come straight from a CartListModel. With a
// proxy model in between, this would be undefined behaviour.
const CartListModel::Row &rowOf(const QModelIndex &index)
{
    return static_cast<const CartListModel *>(index.model())->rowAt(index.row());
}

// Gives 0, 1 or 2. It asks the same two functions that paintCard() draws from, so the reserved
// height matches the lines shown.
int shipLines(const BHGZizirProductModel &line)
{
    return int(CartLineText::nearestShipLine(line).has_value()) +
           int(CartLineText::nextShipLine(line).has_value());
}

} // namespace

ZizirOrderItemCart::ZizirOrderItemCart(Remove remove, QObject *parent)
    : QStyledItemDelegate(parent), m_remove(std::move(remove))
{
}

// Uses only the top and right edges of the rectangle and the fixed cardHeight. The result is
// therefore the same for the card alone and for the full row with its badge. For a card at 0,0
// that is 400 wide, right() is 399 and the button starts at x 341, y 13.
QRect ZizirOrderItemCart::deleteRect(const QRect &card)
{
    return {card.right() - 8 - 50, card.top() + (cardHeight - 50) / 2, 50, 50};
}

void ZizirOrderItemCart::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const CartListModel::Row &row = rowOf(index);
    const AppTheme &theme = currentTheme();
    const QColor &groupBack = theme.neutral.container, &groupText = theme.neutral.onContainer;
    const QColor &warningBack = theme.warning.container, &warningText = theme.warning.onContainer;
    // The view paints its rows with one painter. paintCard() changes opacity, pen, brush, font and
    // render hints without resetting them, and relies on this save and the restore below.
    painter->save();
    switch (row.kind) {
    case CartListModel::Kind::GroupHeader:
        painter->fillRect(option.rect, groupBack);
        painter->setPen(groupText);
        painter->setFont(BrandLook::textFont(12, QFont::Bold));
        painter->drawText(option.rect.adjusted(16, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter, row.text);
        break;
    case CartListModel::Kind::Warning: {
        painter->fillRect(option.rect, warningBack);
        const QRect icon(option.rect.left() + 16, option.rect.center().y() - 10, 20, 20);
        painter->drawPixmap(icon, MaterialIcon::pixmap(QStringLiteral("warning"), warningText, 20,
                                                       painter->device()->devicePixelRatioF()));
        painter->setPen(warningText);
        painter->setFont(BrandLook::textFont(14, QFont::Bold));
        // The text starts after the 16 margin, the 20 wide icon and a gap of 8.
        painter->drawText(option.rect.adjusted(16 + 28, 0, -16, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          row.text);
        break;
    }
    case CartListModel::Kind::Card:
        paintCard(painter, option, index);
        break;
    }
    painter->restore();
}

// Lays out a card from its outer edges inward: thumbnail on the left, delete button on the right,
// texts in the space between. Call it only between paint()'s save and restore.
void ZizirOrderItemCart::paintCard(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const CartListModel::Row &row = rowOf(index);
    const BHGZizirProductModel &line = row.entry.display;
    const AppColorScheme colors = currentThemeColors();
    const qreal dpr = painter->device()->devicePixelRatioF();
    // Stays in force until paint() restores the painter, so it dims everything drawn below,
    // including the badge.
    if (row.unavailable)
        painter->setOpacity(0.65);
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves out the badge, so for a row with a reason the card is shorter than option.rect and
    // the badge fits beneath it.
    const int tall = cardHeight + shipLines(line) * shipLineHeight;
    const QRect card(option.rect.left(), option.rect.top(), option.rect.width(), tall);

    // Thumbnail.
    const QRectF thumb(card.left() + 16, card.top() + (tall - thumbSize) / 2.0, thumbSize, thumbSize);
    if (line.prodImageThumbURL.isEmpty()) {
        NetworkImagePaint::drawContained(*painter, thumb, NetworkImagePaint::Asset::NoImage);
    } else {
        // Runs on every repaint of the card. A status other than Ready or Failed draws nothing,
        // leaving the thumbnail's space blank.
        const NetworkImageCache::Lookup lookup =
            ProviderContainer::current().read(networkImageCacheProvider).fetch(line.prodImageThumbURL);
        if (lookup.status == NetworkImageCache::Status::Ready)
            NetworkImagePaint::drawContained(*painter, thumb, lookup.image);
        else if (lookup.status == NetworkImageCache::Status::Failed)
            NetworkImagePaint::drawContained(*painter, thumb, NetworkImagePaint::Asset::BrokenImage);
    }

    // Middle, split 8 to 4.
    const QRect middle(int(thumb.right()) + 16, card.top() + 10,
                       deleteRect(card).left() - int(thumb.right()) - 24, tall - 20);
    // With the 400 wide card, the middle runs from x 82 for 251 pixels, ending 8 before the
    // button. The left part gets 251 * 8 / 12 = 167 and the right part the remaining 84, so
    // rounding loses no pixel.
    const int leftWidth = middle.width() * 8 / 12;
    const QRect left(middle.left(), middle.top(), leftWidth, middle.height());
    const QRect right(middle.left() + leftWidth, middle.top(), middle.width() - leftWidth, middle.height());
    int y = left.top();
    painter->setPen(colors.onSurface);
    // The font must be set before eliding, because fontMetrics() measures with the painter's
    // current font.
    painter->setFont(BrandLook::textFont(14, QFont::Bold));
    painter->drawText(QRect(left.left(), y, left.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(line.name, Qt::ElideRight, left.width()));
    y += 22;
    painter->setPen(colors.onSurfaceVariant);
    painter->setFont(BrandLook::textFont(12));
    painter->drawText(
        QRect(left.left(), y, left.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(CartLineText::unitText(line), Qt::ElideRight, left.width()));
    y += 20;
    painter->setPen(currentTheme().neutral.color);
    painter->setFont(BrandLook::textFont(11));
    // An absent line takes no space: if only the second exists, it moves up into the first one's
    // place.
    for (const std::optional<QString> &ship :
         {CartLineText::nearestShipLine(line), CartLineText::nextShipLine(line)}) {
        if (!ship)
            continue;
        painter->drawText(QRect(left.left(), y, left.width(), shipLineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, *ship);
        y += shipLineHeight;
    }
    painter->setPen(colors.onSurface);
    painter->setFont(BrandLook::textFont(15, QFont::Bold));
    painter->drawText(QRect(right.left(), right.top(), right.width(), 22), Qt::AlignRight | Qt::AlignVCenter,
                      CartLineText::quantityText(line));
    painter->setPen(colors.onSurfaceVariant);
    painter->setFont(BrandLook::textFont(12));
    painter->drawText(QRect(right.left(), right.top() + 22, right.width(), 18),
                      Qt::AlignRight | Qt::AlignVCenter, CartLineText::bracketUnit(line));

    // Delete button.
    const QRect remove = deleteRect(card);
    // An invalid m_hovered equals no row, so then no button is highlighted.
    if (m_hovered == index) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colors.errorContainer.isValid() ? colors.errorContainer : colors.error);
        painter->drawRoundedRect(remove, 8, 8);
    }
    painter->drawPixmap(remove.center() - QPoint(12, 12),
                        MaterialIcon::pixmap(QStringLiteral("delete"), colors.error, 24, dpr));

    painter->setPen(colors.outlineVariant);
    painter->drawLine(card.left() + 16, card.bottom(), card.right() - 16, card.bottom());

    // sizeHint() tests the same condition before adding badgeHeight. If the two differed, the
    // badge would spill into the next row or leave an empty strip.
    if (row.unavailable && !row.entry.reason.isEmpty()) {
        painter->setFont(BrandLook::textFont(11, QFont::DemiBold));
        // Measured after setting the badge font; the extra 16 gives 8 of padding on each side of
        // the centred text.
        const int width = painter->fontMetrics().horizontalAdvance(row.entry.reason) + 16;
        const QRect badge(middle.left(), card.bottom() + 3, width, badgeHeight - 6);
        painter->setPen(Qt::NoPen);
        painter->setBrush(currentTheme().warning.container);
        painter->drawRoundedRect(badge, 4, 4);
        painter->setPen(currentTheme().warning.onContainer);
        painter->drawText(badge, Qt::AlignCenter, row.entry.reason);
    }
}

QSize ZizirOrderItemCart::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CartListModel::Row &row = rowOf(index);
    switch (row.kind) {
    case CartListModel::Kind::GroupHeader:
        return {option.rect.width(), headerHeight};
    case CartListModel::Kind::Warning:
        return {option.rect.width(), warningHeight};
    case CartListModel::Kind::Card:
        break;
    }
    const bool badge = row.unavailable && !row.entry.reason.isEmpty();
    // A card with one ship line and a badge is 76 + 15 + 26 = 117 high.
    return {option.rect.width(),
            cardHeight + shipLines(row.entry.display) * shipLineHeight + (badge ? badgeHeight : 0)};
}

// Receives the view's mouse events for a row. Moves without a pressed button arrive only if the
// view has mouse tracking on.
bool ZizirOrderItemCart::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (rowOf(index).kind != CartListModel::Kind::Card)
        return false;
    if (event->type() == QEvent::MouseMove) {
        const bool over =
            deleteRect(option.rect).contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        // True only when this row's hover state changes, so moving about inside the button causes
        // no further repaints.
        if (over != (m_hovered == index)) {
            // A persistent index keeps pointing at the same row when rows above it are inserted or
            // removed.
            m_hovered = over ? QPersistentModelIndex(index) : QPersistentModelIndex();
            // The repaint depends on the delegate's parent being the item view; with another
            // parent the hover is recorded but no update is requested here.
            if (auto *view = qobject_cast<QAbstractItemView *>(parent()))
                view->viewport()->update();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        deleteRect(option.rect).contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        // Passes entry.original, while the card is painted from entry.display. The row is not read
        // again after the callback, which matters if the callback changes the list.
        m_remove(rowOf(index).entry.original);
        return true;
    }
    return false;
}

#include "moc_ZizirOrderItemCart.cpp"
