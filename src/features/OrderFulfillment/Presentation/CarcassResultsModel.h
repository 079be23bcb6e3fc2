#pragma once

#include "features/OrderFulfillment/Model/ZURivuzeModel.h"

#include <QAbstractListModel>
#include <QList>

#include <chrono>

class QVariantAnimation;

// The records the carcass results sheet lists, in display order. A record can enter at the top or leave
// with a short animation; a leaving record stays as a row (drawn fading) until its animation ends, but is
// no longer one of items().
class CarcassResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        RecordRole = Qt::UserRole + 1, // the ZURivuzeModel
        ProgressRole,                  // 0 to 1: how far in the row has come (1 while it stays)
        LeavingRole,                   // the row is on its way out
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The records shown and staying, in order.
    QList<ZURivuzeModel> items() const;
    // Shows `records` at once; running animations end.
    void reset(const QList<ZURivuzeModel> &records);
    void enterAtTop(const ZURivuzeModel &record, std::chrono::milliseconds duration);
    // The record at `position` of items() leaves.
    void leave(int position, std::chrono::milliseconds duration);

Q_SIGNALS:
    // A row's progress moved: its height changes.
    void rowResized(const QModelIndex &index);

private:
    struct Row {
        ZURivuzeModel record;
        quint64 key = 0;
        double progress = 1;
        bool leaving = false;
    };
    void animate(quint64 key, double from, double to, std::chrono::milliseconds duration);
    int rowOf(quint64 key) const;

    QList<Row> m_rows;
    quint64 m_nextKey = 1;
    QList<QVariantAnimation *> m_animations;
};
