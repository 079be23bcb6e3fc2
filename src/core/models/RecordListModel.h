#pragma once

#include "core/models/ListRevision.h"
#include "core/models/PagedRows.h"

#include <QAbstractTableModel>

#include <algorithm>
#include <utility>

// A table model over a list of records with an `id`, replaced by each newer list of the provider. It holds
// the provider's rows themselves (they share their pages), so taking a list copies no record. A list that
// goes on from the shown one (the same ids in the same places) inserts only its new rows and repaints only
// the shown rows that changed, so a further page leaves the views where they are; any other list resets the
// model. A list of the shown revision, or of one that extends it, is taken as the shown rows (and its new
// ones) unchecked, so a further page, and the states around it, cost only the page's rows. While a further
// page loads, one more row stands after the records for its progress indicator.
template <typename Record> class RecordListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const PagedRows<Record> &items() const { return m_rows; }

    // The columns are the subclass's `columnCount()`.
    void setItems(const PagedRows<Record> &items, ListRevision revision = {})
    {
        const qsizetype shown = m_rows.size();
        const quint64 seen = std::exchange(m_revision, revision.id);
        const bool shownOrGrown =
            revision.id != 0 && (revision.id == seen || (revision.extends != 0 && revision.extends == seen));
        if (items.size() < shown || (shown > 0 && items[shown - 1].id != m_rows[shown - 1].id))
            return resetTo(items);
        if (shownOrGrown)
            return takeGrown(items);
        qsizetype first = shown, last = -1;
        for (qsizetype i = 0; i < shown; ++i) {
            if (items[i].id != m_rows[i].id)
                return resetTo(items);
            if (items[i] != m_rows[i]) {
                first = std::min(first, i);
                last = i;
            }
        }
        takeGrown(items);
        if (last >= 0)
            Q_EMIT dataChanged(index(int(first), 0), index(int(last), columnCount() - 1));
    }
    // The records of a paged list's state: none while it loads, the progress row while a further page does.
    template <typename State> void showState(const State &state)
    {
        setItems(state.isLoading ? PagedRows<Record>() : state.items, state.revision);
        setLoadingMore(!state.isLoading && state.isLoadingMore);
    }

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
    PagedRows<Record> m_rows;

private:
    void resetTo(const PagedRows<Record> &items)
    {
        beginResetModel();
        m_rows = items;
        endResetModel();
    }
    // Takes `items`, which holds the shown rows and may add some after them.
    void takeGrown(const PagedRows<Record> &items)
    {
        const qsizetype shown = m_rows.size();
        if (items.size() == shown) {
            m_rows = items;
            return;
        }
        beginInsertRows({}, int(shown), int(items.size() - 1));
        m_rows = items;
        endInsertRows();
    }

    bool m_loadingMore = false;
    quint64 m_revision = 0; // of the list last shown
};
