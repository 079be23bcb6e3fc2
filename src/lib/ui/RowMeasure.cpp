#include "RowMeasure.h"

#include "lib/zone/AfterQueuedPaints.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>

#include <limits>
#include <utility>

RowMeasure::RowMeasure(QAbstractItemDelegate *inner, QAbstractItemView *view, QObject *parent)
    : QAbstractItemDelegate(parent), m_inner(inner), m_view(view)
{
    connect(inner, &QAbstractItemDelegate::sizeHintChanged, this, [this](const QModelIndex &index) {
        forget();
        Q_EMIT sizeHintChanged(index);
    });
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

void RowMeasure::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_inner)
        m_inner->paint(painter, option, index);
}

QSize RowMeasure::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_inner)
        return {};
    auto *self = const_cast<RowMeasure *>(this);
    if (index.model() != m_model)
        self->follow(index.model());
    const int width = m_view ? m_view->width() : option.rect.width();
    if (width != m_width) {
        self->forget();
        self->m_width = width;
    }
    const int row = index.row();
    if (index.parent().isValid() || row >= m_sizes.size())
        return m_inner->sizeHint(option, index);
    // A pass of the view's layout asks its rows from the top down.
    if (row <= m_passRow)
        self->m_passHeight = 0;
    self->m_passRow = row;
    const QSize size = self->measured(option, index);
    self->m_passHeight += size.height();
    return size;
}

QSize RowMeasure::measured(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int row = index.row();
    if (m_sizes[row].isValid())
        return m_sizes[row];
    if (!m_turn.isValid())
        startTurn();
    // Before a change is drawn, only the rows its first paint needs.
    const bool pastShown = !m_paintedSinceChange && m_passHeight > shownDepth();
    if (m_last.isValid() && (m_turn.elapsed() >= budgetMs || pastShown)) {
        m_unmeasured = true;
        return m_last;
    }
    const QSize size = m_inner->sizeHint(option, index);
    m_sizes[row] = size;
    m_last = size;
    return size;
}

qint64 RowMeasure::shownDepth() const
{
    // Only a view scrolled by pixels tells how far down it shows; a view height more of room.
    if (!m_view || m_view->verticalScrollMode() != QAbstractItemView::ScrollPerPixel)
        return std::numeric_limits<qint64>::max();
    return qint64(m_view->verticalScrollBar()->value()) + 2 * m_view->viewport()->height();
}

bool RowMeasure::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                             const QModelIndex &index)
{
    return m_inner && m_inner->editorEvent(event, model, option, index);
}

bool RowMeasure::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                           const QModelIndex &index)
{
    return m_inner && m_inner->helpEvent(event, view, option, index);
}

bool RowMeasure::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_view && watched == m_view->viewport()) {
        m_paintedSinceChange = true;
        if (std::exchange(m_restAfterPaint, false))
            AfterQueuedPaints::call(this, [this, change = m_changes] {
                if (change == m_changes && m_unmeasured && m_view)
                    measureTheRest();
            });
        return false;
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forget();
    return QAbstractItemDelegate::eventFilter(watched, event);
}

void RowMeasure::follow(const QAbstractItemModel *model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    forget();
    if (!model)
        return;
    // The sizes stay row for row with the model's rows; what cannot be matched is measured again.
    const auto all = [this] { forget(); };
    const auto inserted = [this](const QModelIndex &parent, int first, int last) {
        if (parent.isValid())
            return;
        if (m_sizes.size() + (last - first + 1) == m_model->rowCount() && first <= m_sizes.size()) {
            m_sizes.insert(first, last - first + 1, QSize());
            startAfresh();
        } else {
            forget();
        }
    };
    const auto removed = [this](const QModelIndex &parent, int first, int last) {
        if (parent.isValid())
            return;
        if (m_sizes.size() - (last - first + 1) == m_model->rowCount() && last < m_sizes.size())
            m_sizes.remove(first, last - first + 1);
        else
            forget();
    };
    const auto changed = [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
        if (topLeft.parent().isValid())
            return;
        for (int row = topLeft.row(); row <= bottomRight.row() && row < m_sizes.size(); ++row)
            m_sizes[row] = QSize();
    };
    connect(model, &QAbstractItemModel::modelReset, this, all);
    connect(model, &QAbstractItemModel::layoutChanged, this, all);
    connect(model, &QAbstractItemModel::rowsMoved, this, all);
    connect(model, &QAbstractItemModel::rowsInserted, this, inserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, removed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
}

void RowMeasure::forget()
{
    m_sizes = QList<QSize>(m_model ? m_model->rowCount() : 0);
    m_last = QSize();
    startAfresh();
}

void RowMeasure::startAfresh()
{
    // The turn that measures the change is one of its own, whose rows left wait for its first paint; the
    // turn before it, its rows since forgotten or moved, lays out nothing more.
    m_turn.invalidate();
    ++m_changes;
    m_paintedSinceChange = false;
    m_restAfterPaint = false;
}

void RowMeasure::startTurn()
{
    m_turn.start();
    // Once this turn is over and what is queued to be drawn is drawn: the rows that took a stand-in size
    // are laid out again, measured, in a turn of their own. Laid out in the turn of a paint (the view's own,
    // or a busy overlay's over it), a slice held the loop longer than a frame.
    AfterQueuedPaints::call(this, [this, change = m_changes] {
        if (change != m_changes)
            return;
        m_turn.invalidate();
        if (!m_unmeasured || !m_view)
            return;
        // The rows a change's first paint needs are measured; the rest wait for that paint, which the
        // view may ask for only after this wait began.
        if (m_paintedSinceChange)
            measureTheRest();
        else
            m_restAfterPaint = true;
    });
}

void RowMeasure::measureTheRest()
{
    m_unmeasured = false;
    m_view->doItemsLayout();
}
