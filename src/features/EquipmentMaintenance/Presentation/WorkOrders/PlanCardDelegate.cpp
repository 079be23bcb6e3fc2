/*
 * Paints one planned schedule as a rounded card and tells the list how tall that card must be.
 * Both paths wrap the day chips through chipBoxes, sizeHint at a width worked out from the view
 * and paint at the width of the row it is given. The two share the size constants below, so a
 * change to the vertical layout in paint needs the same change in sizeHint, or chips are cut off
 * or leave a hole.
 */
#include "PlanCardDelegate.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ChipFlow.h"
#include "features/EquipmentMaintenance/State/PmPreviewListModel.h"
#include "widgets/BrandLook.h"

#include <QFontMetricsF>
#include <QListView>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int cardMargin = 12; // the view's edge to the card
constexpr int innerPadding = 14;
constexpr int titleHeight = 22;
constexpr int placeHeight = 20;
constexpr int chipLineHeight = 26;
constexpr int chipGap = 6;
constexpr int chipPadding = 10;
constexpr int cardGap = 8; // between two cards

QFont titleFont()
{
    return BrandLook::textFont(15, QFont::DemiBold);
}
QFont smallFont()
{
    return BrandLook::textFont(12);
}

// Each chip's box, wrapped within `width`, from (0, 0).
QList<QRect> chipBoxes(const QStringList &chips, int width)
{
    // Measured with smallFont, the font paint also uses for the chips, so box widths and drawn
    // text agree.
    QList<QRect> boxes;
    for (const QRectF &box :
         flowChips(chips, QFontMetricsF(smallFont()), {}, width, chipPadding, chipLineHeight, chipGap))
        boxes << box.toRect();
    return boxes;
}

int innerWidth(int rowWidth)
{
    // A 400 wide row leaves 400 - 24 - 28 = 348 for the chips. The floor of 40 keeps the wrapping
    // width positive while the view is still very narrow.
    return std::max(rowWidth - 2 * cardMargin - 2 * innerPadding, 40);
}

int rowWidthOf(const QStyleOptionViewItem &option)
{
    // The list's spacing lies on both sides of a row, and the row always leaves room for the vertical
    // scroll bar: the list does not lay its rows out again when the bar shows, so a row as wide as the
    // viewport without it would then scroll sideways. The list still stretches each row to the viewport.
    const auto *view = qobject_cast<const QListView *>(option.widget);
    // Without a list view there is no spacing or scroll bar to subtract, so the option's own width
    // has to do.
    if (!view)
        return option.rect.width();
    return view->contentsRect().width() - view->verticalScrollBar()->sizeHint().width() - 2 * view->spacing();
}

} // namespace

void PlanCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    // Half of cardGap goes above and half below, which makes 8 between the cards of two adjoining
    // rows.
    const QRect card = option.rect.adjusted(cardMargin, cardGap / 2, -cardMargin, -cardGap / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(c.outlineVariant);
    painter->setBrush(theme.cardBackground);
    // The half pixel inset puts the one pixel outline on pixel centres, so it stays sharp and
    // inside the card.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QRect inner = card.adjusted(innerPadding, innerPadding, -innerPadding, -innerPadding);
    const QString badge = index.data(PmPreviewListModel::BadgeRole).toString();
    const QFont badgeFont = BrandLook::textFont(12, QFont::Bold);
    const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(badge) + 16;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: with inner.right() 347
    // and a badge 40 wide the box covers 308 to 347.
    const QRect badgeBox(inner.right() - badgeWidth + 1, inner.top(), badgeWidth, titleHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(c.primaryContainer);
    painter->drawRoundedRect(badgeBox, titleHeight / 2.0, titleHeight / 2.0);
    painter->setFont(badgeFont);
    painter->setPen(c.onPrimaryContainer);
    painter->drawText(badgeBox, Qt::AlignCenter, badge);

    // The title gets what the badge leaves, less a gap of 8, so a longer badge shortens the title
    // and the two never overlap.
    const int titleWidth = badgeBox.left() - 8 - inner.left();
    painter->setFont(titleFont());
    painter->setPen(c.onSurface);
    painter->drawText(QRect(inner.left(), inner.top(), titleWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont())
                          .elidedText(index.data(PmPreviewListModel::TitleRole).toString(), Qt::ElideRight,
                                      titleWidth));
    painter->setFont(smallFont());
    painter->setPen(c.onSurfaceVariant);
    const QRect place(inner.left(), inner.top() + titleHeight + 2, inner.width(), placeHeight);
    painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(smallFont())
                          .elidedText(index.data(PmPreviewListModel::PlaceRole).toString(), Qt::ElideRight,
                                      inner.width()));

    const QStringList chips = index.data(PmPreviewListModel::ChipsRole).toStringList();
    const QList<QRect> boxes = chipBoxes(chips, inner.width());
    // bottom() is also the last pixel inside, so + 1 steps below the place line and 8 is the gap
    // that sizeHint adds as well.
    const QPoint origin(inner.left(), place.bottom() + 1 + 8);
    for (qsizetype i = 0; i < chips.size(); ++i) {
        // chipBoxes counts from (0, 0); the boxes move to the card's place only here.
        const QRect box = boxes[i].translated(origin);
        painter->setPen(Qt::NoPen);
        painter->setBrush(c.secondaryContainer);
        painter->drawRoundedRect(box, 8, 8);
        painter->setPen(c.onSecondaryContainer);
        painter->drawText(box, Qt::AlignCenter,
                          QFontMetrics(smallFont()).elidedText(chips[i], Qt::ElideRight, box.width() - 8));
    }
    painter->restore();
}

// The height depends on the width, because a narrower row wraps the chips onto more lines.
QSize PlanCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = rowWidthOf(option);
    const QList<QRect> boxes =
        chipBoxes(index.data(PmPreviewListModel::ChipsRole).toStringList(), innerWidth(width));
    // The last box lies on the lowest line, so its bottom edge is the height of the whole flow.
    const int chipsHeight = boxes.isEmpty() ? 0 : boxes.last().bottom() + 1;
    // Adds up the same steps as paint: 8 + 28 + 22 + 2 + 20 + 8 gives 88 without chips, and a
    // single chip line of 26 makes it 114.
    return {width, cardGap + 2 * innerPadding + titleHeight + 2 + placeHeight + 8 + chipsHeight};
}

#include "moc_PlanCardDelegate.cpp"
