#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <functional>

#include <algorithm>
#include <utility>

// A table model over a list of records with an `id`, replaced by each newer list of the provider. A list
// that goes on from the shown one (the same ids in the same places) inserts only its new rows and repaints
// only the shown rows that changed, so a further page leaves the views where they are; any other list
// resets the model. While a further page loads, one more row stands after the records for its progress
// indicator.
template <typename Record> class RecordListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const QList<Record> &items() const { return m_rows; }
    bool isLoadingMore() const { return m_loadingMore; }
    void setLoadingMore(bool loading)
    {
        if (loading == m_loadingMore)
            return;
        const int row = int(m_rows.size());
        if (loading) {
            beginInsertRows({}, row, row);
            m_loadingMore = true;
            endInsertRows();
        } else {
            beginRemoveRows({}, row, row);
            m_loadingMore = false;
            endRemoveRows();
        }
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size()) + (m_loadingMore ? 1 : 0);
    }
    // The row of the record with `id`; -1 when it is not listed.
    int rowOf(qint64 id) const
    {
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].id == id)
                return int(i);
        return -1;
    }

protected:
    // `same(a, b)` tells whether a shown row still draws the same; the rows' columns are `columns`.
    template <typename Same> void replaceItems(const QList<Record> &items, int columns, Same same)
    {
        const qsizetype shown = m_rows.size();
        bool extends = items.size() >= shown;
        for (qsizetype i = 0; extends && i < shown; ++i)
            extends = items[i].id == m_rows[i].id;
        if (!extends) {
            beginResetModel();
            m_rows = items;
            endResetModel();
            return;
        }
        // Only the changed and the new rows are copied: the model keeps its own list, so the provider's list
        // stays unshared and grows by a page in place.
        qsizetype first = shown, last = -1;
        for (qsizetype i = 0; i < shown; ++i) {
            if (!same(items[i], std::as_const(m_rows)[i])) {
                m_rows[i] = items[i];
                first = std::min(first, i);
                last = i;
            }
        }
        if (items.size() > shown) {
            beginInsertRows({}, int(shown), int(items.size() - 1));
            m_rows.append(items.sliced(shown));
            endInsertRows();
        }
        if (last >= 0)
            Q_EMIT dataChanged(index(int(first), 0), index(int(last), columns - 1));
    }

    QList<Record> m_rows;

private:
    bool m_loadingMore = false;
};
