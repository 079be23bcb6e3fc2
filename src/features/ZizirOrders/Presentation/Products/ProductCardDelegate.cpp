/*
 * Paints and measures the rows of the product search list: two kinds of headings, rows of product
 * cards and a last loading row. The row's kind comes from ProductSearchListModel and picks both
 * the height in sizeHint() and the drawing in paint(). cardRect() is the one source of card
 * geometry, shared by measuring, painting and the hit test in columnAt(), so a change there moves
 * all three together.
 */
#include "ProductCardDelegate.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/State/ProductSearchListModel.h"
#include "widgets/BrandLook.h"
#include "widgets/NetworkImagePaint.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

using Kind = ProductSearchListModel::Kind;

namespace {

constexpr int inventoryHeadingHeight = 44;
constexpr int categoryHeadingHeight = 30;
constexpr int spinnerHeight = 48;
// Both the picture's height and the text's place in paintCard() are derived from this, so they
// shift together.
constexpr int textArea = 52; // name and category under the picture

// Gives null when the index comes from another model, such as a proxy; both callers handle that.
const ProductSearchListModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<const ProductSearchListModel *>(index.model());
}

void paintCard(QPainter *p, const QRect &card, const BHGZizirProductModel &product,
               const ProductSearchListModel &model, const QPalette &pal)
{
    const AppColorScheme colors = currentThemeColors();
    QPainterPath outline;
    // The half-pixel inset puts the one-pixel outline on pixel centres, so it is drawn sharp and
    // stays inside the card.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p->fillPath(outline, pal.color(QPalette::Base));
    p->setPen(colors.outlineVariant);
    p->drawPath(outline);

    // Leaves one pixel for the outline and the text area below. In a card 200 high the picture is
    // 200 - 52 - 1 = 147 high and ends at 148.
    const QRectF picture(card.left() + 1, card.top() + 1, card.width() - 2, card.height() - textArea - 1);
    p->save();
    // Clips the square picture to the card's round corners. The restore() below lifts the clip
    // before the texts are drawn.
    p->setClipPath(outline);
    p->fillRect(picture, currentTheme().cardBackground);
    QImage image;
    switch (model.thumb(product.prodImageThumbURL, &image)) {
    case ProductSearchListModel::Thumb::Ready:
        NetworkImagePaint::drawContained(*p, picture.adjusted(8, 8, -8, -8), image);
        break;
    case ProductSearchListModel::Thumb::Failed:
        NetworkImagePaint::drawContained(*p, picture.adjusted(8, 8, -8, -8),
                                         NetworkImagePaint::Asset::BrokenImage);
        break;
    case ProductSearchListModel::Thumb::None:
        NetworkImagePaint::drawContained(*p, picture.adjusted(8, 8, -8, -8),
                                         NetworkImagePaint::Asset::NoImage);
        break;
    // Nothing is drawn while the picture loads; the plain background stays.
    case ProductSearchListModel::Thumb::Loading:
        break;
    }
    p->restore();

    // In the same card 200 high the text starts at 152 and is 52 - 8 = 44 high, 22 for each line,
    // which leaves 4 below.
    const QRect text(card.left() + 8, int(picture.bottom()) + 4, card.width() - 16, textArea - 8);
    p->setPen(pal.color(QPalette::Text));
    p->setFont(BrandLook::textFont(13));
    const QRect nameLine(text.left(), text.top(), text.width(), text.height() / 2);
    p->drawText(nameLine, Qt::AlignCenter,
                p->fontMetrics().elidedText(product.name, Qt::ElideRight, nameLine.width()));
    p->setFont(BrandLook::textFont(12, QFont::Bold));
    const QRect categoryLine(text.left(), nameLine.bottom(), text.width(), text.height() / 2);
    p->drawText(categoryLine, Qt::AlignCenter,
                p->fontMetrics().elidedText(product.categoryName, Qt::ElideRight, categoryLine.width()));
}

} // namespace

ProductCardDelegate::ProductCardDelegate(QAbstractItemView *view, QObject *parent)
    : QStyledItemDelegate(parent), m_view(view)
{
}

// Shares the row's width among the columns after taking off both margins and the gaps between
// cards. If margin and gap were both 10, a row of 330 with 3 columns would give cards 96.67 wide
// with left edges at 10, 117 and 223. Each edge is rounded from the exact width, so rounding
// errors don't add up across the row.
QRect ProductCardDelegate::cardRect(const QRect &row, int columns, int column)
{
    // A count of zero or less is taken as one, which avoids dividing by zero.
    const int n = qMax(1, columns);
    const qreal width = (row.width() - 2 * margin - gap * (n - 1)) / qreal(n);
    const int left = row.left() + margin + qRound(column * (width + gap));
    return QRect(left, row.top(), qRound(width), qRound(width / cardRatio));
}

// Gives -1 for a point in a margin or gap. It knows the number of columns but not of cards, so in
// a short last row the caller must still compare the result with the row's count.
int ProductCardDelegate::columnAt(const QRect &row, int columns, const QPoint &point)
{
    for (int column = 0; column < columns; ++column)
        if (cardRect(row, columns, column).contains(point))
            return column;
    return -1;
}

QSize ProductCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Measures by the viewport, since the card height follows from the width; the option's
    // rectangle serves only without a view.
    const int width = m_view ? m_view->viewport()->width() : option.rect.width();
    switch (Kind(index.data(ProductSearchListModel::KindRole).toInt())) {
    case Kind::InventoryHeading:
        return {width, inventoryHeadingHeight};
    case Kind::CategoryHeading:
        return {width, categoryHeadingHeight};
    case Kind::LoadingMore:
        return {width, spinnerHeight};
    case Kind::Cards:
        break;
    }
    const ProductSearchListModel *model = modelOf(index);
    const int columns = model ? model->columns() : 2;
    // The gap is added below the cards as space before the next row. cardRect() doesn't read the
    // row's height, so 0 will do here.
    return {width, cardRect(QRect(0, 0, width, 0), columns, 0).height() + gap};
}

void ProductCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const ProductSearchListModel *model = modelOf(index);
    if (!model)
        return;
    const QPalette &pal = option.palette;
    const QRect r = option.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const ProductSearchListModel::Row &row = model->row(index.row());
    switch (row.kind) {
    case Kind::InventoryHeading:
        p->setPen(pal.color(QPalette::Text));
        p->setFont(BrandLook::condensedFont(20, QFont::Bold, 1));
        p->drawText(r.adjusted(margin, 8, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter, row.text);
        break;
    case Kind::CategoryHeading:
        p->setPen(currentThemeColors().onSurfaceVariant);
        p->setFont(BrandLook::textFont(14, QFont::DemiBold));
        p->drawText(r.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter, row.text);
        break;
    case Kind::Cards:
        // Runs to the number of cards in the row, while widths come from the column count. With 5
        // products in 3 columns the second row draws 2 cards, lined up with those above.
        for (int column = 0; column < row.count; ++column)
            paintCard(p, cardRect(r, model->columns(), column), *model->productAt(index.row(), column),
                      *model, pal);
        break;
    case Kind::LoadingMore: {
        const QRectF ring(r.center().x() - 12, r.center().y() - 12, 24, 24);
        p->setPen(QPen(currentThemeColors().primary, 3, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree from three o'clock, and negative spans run
        // clockwise. This one starts at the top and covers three quarters, ending at nine o'clock.
        p->drawArc(ring, 90 * 16, -270 * 16);
        break;
    }
    }
    p->restore();
}
