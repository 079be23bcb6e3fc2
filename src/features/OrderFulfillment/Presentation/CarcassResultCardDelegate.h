#pragma once

#include "features/OrderFulfillment/Model/ZURivuzeModel.h"

#include <QStringList>
#include <QStyledItemDelegate>

// Draws a row of CarcassResultsModel as a register card with its "Select" button: the card at the top is
// the latest, with its badge; a card entering slides down, fades in and grows, a leaving one fades and
// shrinks.
class CarcassResultCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int cardHeight = 78;
    static constexpr int gapBelow = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The title ("Beef · Side"), then "Serial …  ·  Part: …  ·  Carcass: …", then "status  ·  date".
    static QStringList texts(const ZURivuzeModel &record);
    // One decimal and " lbs" above 0, otherwise "—".
    static QString weightText(double pounds);
    // Whether the card of `index` carries the "Latest" badge: the top card, unless it is leaving.
    static bool showsLatest(const QModelIndex &index);
    // Where the "Select" button of a card drawn in `row` lies.
    static QRect selectRect(const QRect &row);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

Q_SIGNALS:
    void selected(const ZURivuzeModel &record);
};
