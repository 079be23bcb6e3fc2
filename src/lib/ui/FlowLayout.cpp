/*
 * Lays items from left to right at their preferred sizes and starts a new row when the next one
 * would pass the right edge, leaving out empty items such as hidden widgets. arrange() does the
 * walk for both uses: it returns the height needed, and with `place` it also moves the items.
 */
#include "FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int spacing) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items; takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as its widest item: the rest wraps.
    QSize size(0, 0);
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All in one row.
    QSize size(0, 0);
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes before each shown item but the first, so hidden ones leave no double gap.
        size = QSize(size.width() + (shown++ ? spacing() : 0) + hint.width(),
                     qMax(size.height(), hint.height()));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    // The row being filled, placed once its height is known.
    QList<std::pair<QLayoutItem *, QRect>> row;
    const auto placeRow = [&] {
        for (auto &[item, at] : row) {
            // An item 20 high in a row of 30 moves down by 5.
            if (m_rowsCentred)
                at.moveTop(y + (rowHeight - at.height()) / 2);
            item->setGeometry(at);
        }
        row.clear();
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // The first item of a row is never wrapped, which would leave an empty row. On a width of
        // 100 with spacing 10, two items of 45 end exactly at 100 and share a row; a second one of
        // 46 wraps.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            placeRow();
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (place)
            row.append({item, QRect(QPoint(x, y), size)});
        x += size.width() + spacing();
        rowHeight = qMax(rowHeight, size.height());
    }
    // The last row has no following item to set it off.
    placeRow();
    // y began below the top margin, so the result covers both margins: two rows of 20 with spacing
    // 10 and no margins give 50.
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
