/*
 * Paints pack options as checkable chips and flows them into rows that wrap. A click marks one
 * chip as chosen and then emits its option, while the owner can set the mark itself through
 * setSelectedId when the choice is already known. One routine both measures and places the chips,
 * so the height reported to a layout and the real positions come from the same arithmetic.
 */
#include "ProductOptionChips.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/ProductQuantityRules.h"
#include "widgets/BrandLook.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int spacing = 10;
constexpr int minChipWidth = 110;
constexpr int maxChipWidth = 260;
constexpr int chipHeight = 52;

} // namespace

ProductOptionChip::ProductOptionChip(const ProductScanOptionModel &option, QWidget *parent)
    : QAbstractButton(parent), m_option(option)
{
    setObjectName(QStringLiteral("optionChip%1").arg(option.ID));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setText(option.Name);
    setAccessibleName(option.Name);
}

QSize ProductOptionChip::sizeHint() const
{
    const QFontMetrics name(BrandLook::textFont(14, QFont::Bold));
    const QFontMetrics small(BrandLook::textFont(11));
    // The name gets 22 extra, which leaves room for the check mark drawn before it once chosen, so
    // a chip keeps its width when the selection changes.
    const int text = qMax(name.horizontalAdvance(m_option.Name) + 22,
                          small.horizontalAdvance(ProductQuantityRules::optionPackText(m_option)));
    // The 24 matches the inset of 12 on either side in paintEvent. A text of 60 gives 84 and is
    // raised to 110; one of 300 is held at 260.
    return {std::clamp(text + 24, minChipWidth, maxChipWidth), chipHeight};
}

void ProductOptionChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    // The chosen option in the theme's warning tone.
    const AppTheme &theme = currentTheme();
    QPainterPath outline;
    // Pulled in by one pixel so that the 2 pixel pen of a chosen chip is not clipped at the
    // widget's edge.
    outline.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    p.fillPath(outline, selected ? theme.warning.container : theme.cardBackground);
    p.setPen(QPen(selected ? theme.warning.color : theme.colors.outlineVariant, selected ? 2 : 1));
    p.drawPath(outline);

    const QRect inner = rect().adjusted(12, 6, -12, -6);
    // A chip 52 high has 40 inside the insets: 24 for the name and 16 for the pack text.
    const QRect nameLine(inner.left(), inner.top(), inner.width(), inner.height() * 3 / 5);
    p.setFont(BrandLook::textFont(14, QFont::Bold));
    p.setPen(selected ? theme.warning.onContainer : theme.colors.onSurface);
    const QString name = (selected ? QStringLiteral("✓ ") : QString()) + m_option.Name;
    p.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(name, Qt::ElideRight, nameLine.width()));
    p.setFont(BrandLook::textFont(11));
    p.setPen(selected ? theme.warning.onContainer : theme.colors.onSurfaceVariant);
    p.drawText(QRect(inner.left(), nameLine.bottom(), inner.width(), inner.height() - nameLine.height()),
               Qt::AlignLeft | Qt::AlignVCenter, ProductQuantityRules::optionPackText(m_option));
}

ProductOptionChips::ProductOptionChips(const QList<ProductScanOptionModel> &options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("optionChips"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (const ProductScanOptionModel &option : options) {
        auto *chip = new ProductOptionChip(option, this);
        connect(chip, &QAbstractButton::clicked, this, [this, chip] {
            // A checkable button has already toggled when clicked arrives, so clicking the chosen
            // chip again would leave it unchecked; this sets it back.
            setSelectedId(chip->option().ID);
            Q_EMIT chosen(chip->option());
        });
        m_chips << chip;
    }
}

void ProductOptionChips::setSelectedId(qint64 id)
{
    for (ProductOptionChip *chip : m_chips)
        chip->setChecked(chip->option().ID == id);
}

int ProductOptionChips::arrange(int width, bool move) const
{
    int x = 0, y = 0, rowHeight = 0;
    for (ProductOptionChip *chip : m_chips) {
        const QSize size = chip->sizeHint();
        // At width 300, three chips of 110 start at 0, 120 and, since 240 + 110 is too much, at 0
        // again with y 62. Without x > 0 a first chip wider than the row would leave an empty gap
        // above it.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        if (move)
            chip->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing;
        rowHeight = qMax(rowHeight, size.height());
    }
    return y + rowHeight;
}

int ProductOptionChips::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize ProductOptionChips::sizeHint() const
{
    return {maxChipWidth, arrange(maxChipWidth, false)};
}

void ProductOptionChips::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

#include "moc_ProductOptionChips.cpp"
