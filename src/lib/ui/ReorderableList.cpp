/*
 * Shows fixed-height rows with buttons that are painted rather than being widgets, and turns mouse
 * and key input on them into requests to the owner. The delegate paints the delete button and
 * handle at rectangles it gets from the list, and the mouse handlers test clicks against those
 * same rectangles. A drag lives in the dragged row and drop position from press to release, while
 * paintEvent draws the landing line. New texts come back through setTexts, which resets the model,
 * restores the current row and adjusts the height.
 */
#include "ReorderableList.h"

#include "MaterialIcon.h"
#include "ReorderRule.h"

#include <QKeyEvent>

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int buttonSize = 40;

// One delegate for every row: icon, text over subtitle, delete button, drag handle.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(QString icon, ReorderableList *list)
        : QStyledItemDelegate(list), m_icon(std::move(icon)), m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {0, m_list->rowHeight()};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette &pal = option.palette;
        const QRect r = option.rect;
        p->save();
        // The current row keeps its place when the focus leaves, so the highlight also needs the
        // list itself to have the focus.
        const bool focused = option.state & QStyle::State_HasFocus && m_list->hasFocus();
        if (focused)
            p->fillRect(r, pal.color(QPalette::Highlight));
        const QColor ink = pal.color(focused ? QPalette::HighlightedText : QPalette::Text);
        const QColor quiet = focused ? ink : pal.color(QPalette::PlaceholderText);
        const qreal dpr = m_list->devicePixelRatioF();
        const QVariant extra = index.data(ReorderableListModel::ExtraRole);
        if (extra.canConvert<QImage>() && !extra.value<QImage>().isNull()) {
            // A picture of the row, cropped to fill its square.
            const QImage image = extra.value<QImage>();
            const int side = m_list->pictureSide();
            const QRect square(r.left() + 8, r.center().y() - side / 2, side, side);
            // The size that covers the square is mapped back to image pixels. A 200 x 100 image in
            // a 50 pixel square gives a cover of 100 x 50, so the source is 100 x 100 starting at
            // x = 50, the middle of the picture.
            const QSize cover = image.size().scaled(square.size(), Qt::KeepAspectRatioByExpanding);
            const QRect source((image.width() - image.width() * square.width() / cover.width()) / 2,
                               (image.height() - image.height() * square.height() / cover.height()) / 2,
                               image.width() * square.width() / cover.width(),
                               image.height() * square.height() / cover.height());
            p->drawImage(square, image, source);
        } else {
            p->drawPixmap(r.left() + 16, r.center().y() - 11, MaterialIcon::pixmap(m_icon, quiet, 22, dpr));
        }
        // A picture takes 8 pixels of margin, its side and 8 more before the text, which makes 66
        // for a side of 50.
        const int textLeft = r.left() + (extra.canConvert<QImage>() ? m_list->pictureSide() + 16 : 56);
        const int textRight = m_list->removeButtonRect(index.row()).left() - 8;
        QFont bold = option.font;
        bold.setWeight(QFont::DemiBold);
        p->setFont(bold);
        p->setPen(ink);
        // The text has the upper half of the row and the subtitle the lower, each 10 pixels short
        // of the row's edge: two bands of 20 in a row of 60.
        const QRect textRect(textLeft, r.top() + 10, textRight - textLeft, r.height() / 2 - 10);
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
        p->setFont(option.font);
        p->setPen(quiet);
        p->drawText(QRect(textLeft, r.center().y(), textRect.width(), r.height() / 2 - 10),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(ReorderableListModel::SubtitleRole).toString());
        const QRect remove = m_list->removeButtonRect(index.row());
        p->drawPixmap(remove.center() - QPoint(10, 10),
                      MaterialIcon::pixmap(QStringLiteral("delete_outline"),
                                           focused ? ink : pal.color(QPalette::BrightText), 20, dpr));
        const QRect handle = m_list->handleRect(index.row());
        p->drawPixmap(handle.center() - QPoint(11, 11),
                      MaterialIcon::pixmap(QStringLiteral("drag_handle"), quiet, 22, dpr));
        p->restore();
    }

private:
    QString m_icon;
    ReorderableList *m_list;
};

} // namespace

ReorderableListModel::ReorderableListModel(Subtitle subtitle, QObject *parent)
    : QAbstractListModel(parent), m_subtitle(std::move(subtitle))
{
}

void ReorderableListModel::setTexts(const QStringList &texts, const QVariantList &extras)
{
    beginResetModel();
    m_texts = texts;
    m_extras = extras;
    endResetModel();
}

int ReorderableListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant ReorderableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_texts[index.row()];
    // Asked for anew on each request, so a subtitle that depends on the position is right again
    // after a reorder.
    if (role == SubtitleRole)
        return m_subtitle(index.row());
    // QList::value gives an invalid QVariant past the end, so extras may be empty or shorter than
    // the texts.
    if (role == ExtraRole)
        return m_extras.value(index.row());
    return {};
}

ReorderableList::ReorderableList(const QString &icon, ReorderableListModel::Subtitle subtitle,
                                 QWidget *parent)
    : QListView(parent), m_model(new ReorderableListModel(std::move(subtitle), this))
{
    setModel(m_model);
    setItemDelegate(new RowDelegate(icon, this));
    // Without tracking, moves arrive only while a button is held, and the open hand over a handle
    // would not appear.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReorderableList::setTexts(const QStringList &texts, const QVariantList &extras)
{
    // Read before the model reset, which drops the current index. The position is kept, not the
    // text: current row 4 becomes 2 when three rows remain, and no current row (-1) becomes 0.
    const int current = currentIndex().row();
    m_model->setTexts(texts, extras);
    setFixedHeight(sizeHint().height());
    if (!texts.isEmpty())
        setCurrentIndex(m_model->index(std::clamp(current, 0, int(texts.size()) - 1)));
}

void ReorderableList::setRowHeight(int height)
{
    m_rowHeight = height;
    // The delegate's size hints follow the row height, so the view's height is fixed anew and the
    // items are laid out again.
    setFixedHeight(sizeHint().height());
    doItemsLayout();
}

void ReorderableList::setPictureSide(int side)
{
    m_pictureSide = side;
    viewport()->update();
}

QSize ReorderableList::sizeHint() const
{
    return {QListView::sizeHint().width(), m_model->rowCount() * m_rowHeight};
}

QRect ReorderableList::handleRect(int row) const
{
    // From the fixed row height: the view may not have laid its items out yet.
    const QRect r(0, row * m_rowHeight - verticalOffset(), viewport()->width(), m_rowHeight);
    // In a viewport 300 wide, row 0 at height 60 has its handle at x = 255, y = 9. The other
    // buttons are placed from this rectangle, so moving it moves them too.
    const QRect centred(r.right() - buttonSize - 4, r.center().y() - buttonSize / 2, buttonSize, buttonSize);
    // Stacked buttons stand centred as a group, the handle lowest.
    return m_buttonsStacked ? centred.translated(0, m_editable ? buttonSize : buttonSize / 2) : centred;
}

QRect ReorderableList::editButtonRect(int row) const
{
    // An empty rectangle contains no point, so the hit tests need no check of their own for a list
    // that is not editable.
    if (!m_editable)
        return {};
    return m_buttonsStacked ? removeButtonRect(row).translated(0, -buttonSize)
                            : removeButtonRect(row).translated(-buttonSize, 0);
}

QRect ReorderableList::removeButtonRect(int row) const
{
    // Stacked, with the edit button, the handle sits 40 below the row's middle, this button on it
    // and the edit button 40 above; without it, the two sit 20 below and 20 above.
    return m_buttonsStacked ? handleRect(row).translated(0, -buttonSize)
                            : handleRect(row).translated(-buttonSize, 0);
}

int ReorderableList::dropPositionAt(int y) const
{
    const int rows = m_model->rowCount();
    // Adding half a row rounds to the nearest boundary: at height 60, y = 29 gives 0, y = 30 gives
    // 1 and y = 170 gives 3. The clamp holds positions outside the rows to the ends. The row
    // height must not be zero.
    return std::clamp((y + m_rowHeight / 2) / m_rowHeight, 0, rows);
}

void ReorderableList::mousePressEvent(QMouseEvent *event)
{
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0 && event->button() == Qt::LeftButton) {
        // Presses on a button or the handle return before the base class sees them, so they leave
        // the current row as it is.
        if (removeButtonRect(row).contains(event->position().toPoint())) {
            Q_EMIT removeRequested(row);
            return;
        }
        if (editButtonRect(row).contains(event->position().toPoint())) {
            Q_EMIT editRequested(row);
            return;
        }
        if (handleRect(row).contains(event->position().toPoint())) {
            m_dragRow = row;
            m_dropPosition = row;
            setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
    QListView::mousePressEvent(event);
}

void ReorderableList::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragRow < 0) {
        // indexAt gives an invalid index, row -1, where there is no row.
        const int row = indexAt(event->position().toPoint()).row();
        const bool overHandle = row >= 0 && handleRect(row).contains(event->position().toPoint());
        setCursor(overHandle ? Qt::OpenHandCursor : Qt::ArrowCursor);
        QListView::mouseMoveEvent(event);
        return;
    }
    m_dropPosition = dropPositionAt(int(event->position().y()));
    viewport()->update();
}

void ReorderableList::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragRow < 0) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    const int row = m_dragRow;
    // Taken from the release point, as the pointer may have moved since the last move event.
    const int drop = dropPositionAt(int(event->position().y()));
    // The drag state is cleared first, so that a slot calling setTexts does not repaint the
    // landing line.
    m_dragRow = -1;
    m_dropPosition = -1;
    unsetCursor();
    viewport()->update();
    if (ReorderRule::moves(row, drop))
        Q_EMIT moveRequested(row, drop);
}

void ReorderableList::keyPressEvent(QKeyEvent *event)
{
    const int row = currentIndex().row();
    if (const std::optional<int> drop = ReorderRule::keyDrop(event, row, m_model->rowCount())) {
        Q_EMIT moveRequested(row, *drop);
        // The current row follows the moved one. Going down, row 0 asks for position 2 but lands
        // in row 1, hence row + 1 and not the drop position. This comes after the signal because
        // setTexts, if a slot calls it, restores the old position.
        setCurrentIndex(m_model->index(*drop > row ? row + 1 : row - 1));
        return;
    }
    if (row >= 0 && event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        Q_EMIT removeRequested(row);
        return;
    }
    // Return edits the current row, as its edit button does.
    if (row >= 0 && m_editable && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Enter on the keypad carries KeypadModifier, which the condition ignores; with Shift,
        // Ctrl or Alt the key goes to the base class.
        Q_EMIT editRequested(row);
        return;
    }
    QListView::keyPressEvent(event);
}

void ReorderableList::paintEvent(QPaintEvent *event)
{
    // The rows are painted first so that the landing line lies over them.
    QListView::paintEvent(event);
    if (m_dragRow < 0)
        return;
    // Where the dragged row would land.
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // Below the last of three rows of 60 the line would be at 180, just outside the viewport, so
    // it is held at 179.
    const int y = std::min(m_dropPosition * m_rowHeight, viewport()->height() - 1);
    p.drawLine(0, y, viewport()->width(), y);
}

bool ReorderableList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int row = indexAt(help->pos()).row();
        // The buttons are not widgets with tooltips of their own, so the pointer is matched to
        // their rectangles here. Elsewhere on a row the base class shows the model's ToolTipRole,
        // the row's full text, which helps when the painted one is elided.
        if (row >= 0 && removeButtonRect(row).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), m_removeToolTip, viewport());
            return true;
        }
        if (row >= 0 && editButtonRect(row).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), QStringLiteral("Edit"), viewport());
            return true;
        }
    }
    return QListView::viewportEvent(event);
}

#include "moc_ReorderableList.cpp"
