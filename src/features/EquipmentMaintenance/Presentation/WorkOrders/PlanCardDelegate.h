#pragma once

#include <QStyledItemDelegate>

// The card of one schedule due in the week: its title cut to one line, the badge with its
// number of due days, the equipment, room and location line, and one chip per due day, wrapped to the
// card's width.
class PlanCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
