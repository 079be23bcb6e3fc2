/*
 * Lets drag handles and Alt+arrow keys ask for a new order of the stacked widgets. Handles send
 * their mouse events through the event filter, which keeps the dragged row and the drop position
 * from press to release and shows the line between. The order itself changes only when setItems is
 * called.
 */
#include "ReorderableColumn.h"

#include "ReorderRule.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

ReorderableColumn::ReorderableColumn(QWidget *parent, int spacing)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_dropLine(new QWidget(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
    // Its colour is the palette's Highlight, which the theme sets.
    m_dropLine->setObjectName(QStringLiteral("reorderDropLine"));
    m_dropLine->setAutoFillBackground(true);
    m_dropLine->setBackgroundRole(QPalette::Highlight);
    m_dropLine->hide();
}

void ReorderableColumn::setItems(const QList<QWidget *> &items)
{
    // This takes the old items out of the layout only; they remain child widgets.
    for (QWidget *item : std::as_const(m_items))
        m_layout->removeWidget(item);
    m_items = items;
    for (QWidget *item : items) {
        m_layout->addWidget(item);
        item->show();
    }
}

void ReorderableColumn::addHandle(QWidget *handle)
{
    handle->installEventFilter(this);
    handle->setCursor(Qt::OpenHandCursor);
}

int ReorderableColumn::rowOf(const QWidget *widget) const
{
    // The widget may be an item or lie at any depth inside one; -1 means it is in none, and
    // keyDrop turns that down.
    for (int row = 0; row < m_items.size(); ++row)
        if (m_items[row] == widget || m_items[row]->isAncestorOf(widget))
            return row;
    return -1;
}

int ReorderableColumn::dropPositionAt(int y) const
{
    // Above an item's middle it lands before that item.
    int position = 0;
    // With item centres at 20 and 70, y = 50 gives 1 and y = 90 gives 2, which is past the last
    // item.
    while (position < m_items.size() && y > m_items[position]->geometry().center().y())
        ++position;
    return position;
}

void ReorderableColumn::showDropLine()
{
    const int gap = m_layout->spacing();
    // The line runs in the middle of the gap. Above the first item that would be negative, so the
    // clamp below holds it at 0.
    const int y = m_dropPosition < m_items.size() ? m_items[m_dropPosition]->geometry().top() - gap / 2
                                                  : m_items.last()->geometry().bottom() + gap / 2;
    m_dropLine->setGeometry(0, std::clamp(y - 1, 0, std::max(0, height() - 2)), width(), 2);
    m_dropLine->show();
    m_dropLine->raise();
}

bool ReorderableColumn::eventFilter(QObject *watched, QEvent *event)
{
    auto *handle = qobject_cast<QWidget *>(watched);
    const auto type = event->type();
    if (!handle ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // The mouse position is relative to the handle, while the items' geometry is in the column's
    // coordinates.
    const int y = handle->mapTo(this, mouse->position().toPoint()).y();
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragRow = rowOf(handle);
        m_dropPosition = m_dragRow;
        handle->setCursor(Qt::ClosedHandCursor);
        return m_dragRow >= 0;
    }
    if (m_dragRow < 0)
        return false;
    m_dropPosition = dropPositionAt(y);
    if (type == QEvent::MouseMove) {
        showDropLine();
        return true;
    }
    const int row = m_dragRow;
    const int drop = m_dropPosition;
    // The drag ends before the signal goes out, because a slot may call setItems or read
    // dropPosition().
    m_dragRow = -1;
    m_dropPosition = -1;
    m_dropLine->hide();
    handle->setCursor(Qt::OpenHandCursor);
    if (ReorderRule::moves(row, drop))
        Q_EMIT moveRequested(row, drop);
    return true;
}

void ReorderableColumn::keyPressEvent(QKeyEvent *event)
{
    const int row = rowOf(focusWidget());
    if (const std::optional<int> drop = ReorderRule::keyDrop(event, row, int(m_items.size()))) {
        Q_EMIT moveRequested(row, *drop);
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_ReorderableColumn.cpp"
