#pragma once

#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSize>

class QAbstractItemModel;
class QAbstractItemView;

// Stands between a list view and the delegate of its rows when their heights differ, and keeps each row's
// size once measured: a view lays every row out again on each change of its rows (a page, the progress
// row), asking each row's size, and a long list measured whole held the event loop for a quarter of a
// second per 10,000 rows. A turn of the loop measures for at most `budgetMs`, and a turn of a change (a
// page, a new width) only the rows down to a view height below what is on show: those the first paint
// needs. A row past that takes the size last measured, and the view lays its rows out again in a later
// turn of its own, once what is queued to be drawn is drawn, until every row is measured. A view asks its
// rows in order, so the rows above what is on show are measured first and keep their places. A row is
// measured again when its data changes, all when the rows are replaced, the view's width or font changes, or
// the delegate says its sizes changed.
class RowMeasure : public QAbstractItemDelegate {
public:
    static constexpr int budgetMs = 6;

    // `inner` draws and measures the rows of `view`; it stays its owner's.
    RowMeasure(QAbstractItemDelegate *inner, QAbstractItemView *view, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Follows the rows of `model` (the view may be given another one).
    void follow(const QAbstractItemModel *model);
    void forget();
    void startAfresh();
    void measureTheRest();
    void startTurn();
    // The row's size: kept, measured, or the last measured where this turn measures no more.
    QSize measured(const QStyleOptionViewItem &option, const QModelIndex &index);
    // How far down the view's rows are needed to fill what it shows.
    qint64 shownDepth() const;

    QPointer<QAbstractItemDelegate> m_inner;
    QPointer<QAbstractItemView> m_view;
    QPointer<const QAbstractItemModel> m_model;
    QList<QSize> m_sizes;      // per row of the model; invalid until measured
    int m_width = -1;          // the view's, when the sizes were measured
    QSize m_last;              // the size last measured: what a row not yet measured takes
    QElapsedTimer m_turn;      // since this turn's first measure
    bool m_unmeasured = false; // some row took m_last this turn
    bool m_paintedSinceChange = false; // the view has drawn since its rows or width last changed
    bool m_restAfterPaint = false;     // the rows left are measured after the view's next paint
    int m_changes = 0;                 // the changes of rows or width so far
    int m_passRow = -1;                // the row a pass of the view's layout asked last
    qint64 m_passHeight = 0;           // the height of the rows that pass asked before it
};
