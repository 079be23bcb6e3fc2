#include "RowMeasure.h"

#include "lib/zone/AfterQueuedPaints.h"

#include <QAbstractItemView>
#include <QEvent>

#include <utility>

RowMeasure::RowMeasure(QAbstractItemDelegate *inner, QAbstractItemView *view, QObject *parent)
    : QAbstractItemDelegate(parent), m_inner(inner), m_view(view)
{
    connect(inner, &QAbstractItemDelegate::sizeHintChanged, this, [this](const QModelIndex &index) {
        forget();
        Q_EMIT sizeHintChanged(index);
    });
    view->installEventFilter(this);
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
    if (m_sizes[row].isValid())
        return m_sizes[row];
    if (!m_turn.isValid())
        self->startTurn();
    if (m_last.isValid() && m_turn.elapsed() >= budgetMs) {
        self->m_unmeasured = true;
        return m_last;
    }
    const QSize size = m_inner->sizeHint(option, index);
    self->m_sizes[row] = size;
    self->m_last = size;
    return size;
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
        if (m_sizes.size() + (last - first + 1) == m_model->rowCount() && first <= m_sizes.size())
            m_sizes.insert(first, last - first + 1, QSize());
        else
            forget();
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
}

void RowMeasure::startTurn()
{
    m_turn.start();
    // Once this turn is over and what is queued to be drawn is drawn: the rows that took a stand-in size
    // are laid out again, measured, in a turn of their own. Laid out in the turn of a paint (the view's own,
    // or a busy overlay's over it), a slice held the loop longer than a frame.
    AfterQueuedPaints::call(this, [this] {
        m_turn.invalidate();
        if (std::exchange(m_unmeasured, false) && m_view)
            m_view->doItemsLayout();
    });
}
