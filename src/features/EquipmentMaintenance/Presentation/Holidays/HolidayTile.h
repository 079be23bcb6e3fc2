#pragma once

#include <QStyledItemDelegate>

// One row of the holiday list (EmHolidayListModel): a 44 x 44 box with the day over the month's short
// name, the title over the subtitle cut to one line, and a bin button "Remove" at the end.
class HolidayTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 68;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The bin button's area within a row's rectangle.
    static QRect removeRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    void removeRequested(int row);
};
