#include "RowEditorsView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// How far beyond the viewport editors are made, and (three times it) kept.
constexpr int reach = 120;
// The row an editor was made for, kept on the editor (editors outlive the view's members as it goes).
constexpr char rowProperty[] = "rowEditorsRow";

class RowEditorsDelegate : public QStyledItemDelegate {
public:
    RowEditorsDelegate(RowEditorsView *view, RowEditorsView::PaintRow paintRow)
        : QStyledItemDelegate(view), m_view(view), m_paintRow(std::move(paintRow))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return {0, m_view->rowHeight(index)};
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!m_view->indexWidget(index) && m_paintRow)
            m_paintRow(*painter, option.rect, index);
    }
    // Editors show the model themselves and write to it as they are used.
    void setEditorData(QWidget *, const QModelIndex &) const override {}
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        editor->setGeometry(option.rect);
    }

private:
    RowEditorsView *m_view;
    RowEditorsView::PaintRow m_paintRow;
};

} // namespace

RowEditorsView::RowEditorsView(MakeEditor makeEditor, PaintRow paintRow, int guessedHeight, QWidget *parent)
    : QListView(parent), m_makeEditor(std::move(makeEditor)), m_guessedHeight(guessedHeight)
{
    setItemDelegate(new RowEditorsDelegate(this, std::move(paintRow)));
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The rows lie on what holds the list, as a column of widgets would.
    viewport()->setAutoFillBackground(false);
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, [this] { makeEditors(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
}

RowEditorsView::~RowEditorsView()
{
    // The editors go after the view's own part: the focus leaving a dialog of theirs must not reach it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void RowEditorsView::makeEditors(int budget)
{
    if (!model())
        return;
    executeDelayedItemsLayout();
    const QRect near = viewport()->rect().adjusted(0, -reach, 0, reach);
    const QRect kept = viewport()->rect().adjusted(0, -3 * reach, 0, 3 * reach);
    const QWidget *focus = QApplication::focusWidget();
    bool more = false;
    for (int row = 0, rows = model()->rowCount(rootIndex()); row < rows; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        const QRect at = visualRect(index);
        if (QWidget *editor = indexWidget(index)) {
            if (!at.intersects(kept) && !(focus && editor->isAncestorOf(focus)))
                setIndexWidget(index, nullptr);
            continue;
        }
        if (!at.intersects(near))
            continue;
        if (budget-- <= 0) {
            more = true;
            continue;
        }
        addEditor(index);
    }
    if (more)
        m_nextTurn.start();
}

QWidget *RowEditorsView::editorNow(const QModelIndex &index)
{
    executeDelayedItemsLayout();
    QWidget *editor = indexWidget(index);
    if (!editor)
        editor = addEditor(index);
    m_nextTurn.start();
    return editor;
}

QWidget *RowEditorsView::addEditor(const QModelIndex &index)
{
    QWidget *editor = m_makeEditor(index, viewport());
    editor->setProperty(rowProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    setIndexWidget(index, editor);
    placeInTabOrder(editor, index.row());
    measure(editor);
    editor->installEventFilter(this);
    return editor;
}

void RowEditorsView::remakeEditors(int guessedHeight)
{
    // The field with the focus has it again in its row's new editor.
    QWidget *focus = QApplication::focusWidget();
    QPersistentModelIndex focusRow;
    QString focusName;
    m_guessedHeight = guessedHeight;
    m_usualHeight = 0;
    m_heights.clear();
    for (int row = 0, rows = model() ? model()->rowCount(rootIndex()) : 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        QWidget *editor = indexWidget(index);
        if (!editor)
            continue;
        if (focus && editor->isAncestorOf(focus)) {
            focusRow = index;
            focusName = focus->objectName();
            focus->clearFocus(); // so that it does not wander on as the editor goes
        }
        editor->hide();
        setIndexWidget(index, nullptr);
    }
    scheduleDelayedItemsLayout();
    if (!focusRow.isValid() || focusName.isEmpty()) {
        makeEditors();
        return;
    }
    scrollTo(focusRow);
    if (QWidget *field = editorNow(focusRow)->findChild<QWidget *>(focusName))
        field->setFocus(Qt::OtherFocusReason);
}

int RowEditorsView::contentHeight()
{
    executeDelayedItemsLayout();
    return contentsSize().height() + 2 * spacing();
}

int RowEditorsView::rowHeight(const QModelIndex &index) const
{
    for (const auto &[row, height] : m_heights) {
        if (row == index)
            return height;
    }
    return m_usualHeight > 0 ? m_usualHeight : m_guessedHeight;
}

void RowEditorsView::updateGeometries()
{
    QListView::updateGeometries();
    m_nextTurn.start();
    Q_EMIT laidOut();
}

void RowEditorsView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    m_nextTurn.start();
}

void RowEditorsView::keyPressEvent(QKeyEvent *event)
{
    QAbstractScrollArea::keyPressEvent(event);
}

bool RowEditorsView::eventFilter(QObject *watched, QEvent *event)
{
    // A part of the editor shown or hidden: its layout, invalidated already, tells the height it now wants.
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType())
        measure(static_cast<QWidget *>(watched));
    return QListView::eventFilter(watched, event);
}

void RowEditorsView::measure(QWidget *editor)
{
    const auto index = editor->property(rowProperty).value<QPersistentModelIndex>();
    if (!index.isValid())
        return;
    const int width = viewport()->width() - 2 * spacing();
    const int wanted =
        editor->hasHeightForWidth() ? editor->heightForWidth(width) : editor->sizeHint().height();
    if (m_usualHeight == 0)
        m_usualHeight = wanted;
    const int before = rowHeight(index);
    m_heights.removeIf([&index](const auto &entry) { return !entry.first.isValid() || entry.first == index; });
    if (wanted != m_usualHeight)
        m_heights.append({index, wanted});
    if (wanted != before)
        scheduleDelayedItemsLayout();
}

void RowEditorsView::placeInTabOrder(QWidget *editor, int row)
{
    // A new widget joins Tab's round at its end (after whatever follows the list): Tab follows the rows on
    // screen, so its stops are moved in after the last stop of the nearest editor above, or after the last
    // stop before the list when there is none.
    QWidget *above = nullptr;
    for (int previous = row - 1; !above && previous >= 0; --previous)
        above = indexWidget(model()->index(previous, modelColumn(), rootIndex()));
    QList<QWidget *> stops;
    QWidget *anchor = nullptr;
    QWidget *start = window();
    bool pastList = false;
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (w == this)
            pastList = true;
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (editor->isAncestorOf(w))
            stops << w;
        else if (above ? above->isAncestorOf(w) : !pastList && !viewport()->isAncestorOf(w))
            anchor = w;
    }
    for (QWidget *stop : std::as_const(stops)) {
        if (!anchor)
            return;
        QWidget::setTabOrder(anchor, stop);
        anchor = stop;
    }
}

void RowEditorsView::showFocused(QWidget *focus)
{
    if (!focus || !viewport()->isAncestorOf(focus))
        return;
    // Tab into a row half out of view brings the field into view, as a scroll area does.
    const QRect field(focus->mapTo(viewport(), QPoint()), focus->size());
    QScrollBar *bar = verticalScrollBar();
    if (field.top() < 0)
        bar->setValue(bar->value() + field.top() - spacing());
    else if (field.bottom() >= viewport()->height())
        bar->setValue(bar->value() + field.bottom() - viewport()->height() + 1 + spacing());
}
