/*
 * Turns each list state into row changes by comparing client ids: the same ids, ids added at the
 * end, ids left out, or anything else as a reset. setState settles the clients first and the end
 * row second, because the end row sits right behind the last client. Views then read the rows
 * through data, where the end row answers only its own role.
 */
#include "ClientListModel.h"

#include "features/ManageClients/Model/ClientFormRules.h"

namespace {

QList<qint64> idsOf(const PagedRows<ClientModel> &clients)
{
    QList<qint64> ids;
    ids.reserve(clients.size());
    for (const ClientModel &client : clients)
        ids << client.id;
    return ids;
}

// Whether `after` is `before` with some entries left out, order kept.
bool isSubsequence(const QList<qint64> &after, const QList<qint64> &before)
{
    // `i` moves on at each match, in one pass: with 1, 2, 3, 4 before, 2, 4 is matched to its end,
    // while 4, 2 stops after the 4.
    qsizetype i = 0;
    for (qint64 id : before) {
        if (i < after.size() && after[i] == id)
            ++i;
    }
    return i == after.size();
}

} // namespace

void ClientListModel::setState(const ClientPaginatedState &state)
{
    applyClients(state.items);
    const bool endRow = state.hasEndRow();
    // Read after applyClients, so it is the position behind the last client of the new list.
    const int at = int(m_clients.size());
    // rowCount counts the flag, so the flag must change between the begin and end calls.
    if (endRow && !m_endRow) {
        beginInsertRows({}, at, at);
        m_endRow = true;
        endInsertRows();
    } else if (!endRow && m_endRow) {
        beginRemoveRows({}, at, at);
        m_endRow = false;
        endRemoveRows();
    } else if (endRow) {
        // The end row stays, but what it stands for may have changed, such as a page now loading
        // or failed, so views are told to refresh it.
        Q_EMIT dataChanged(index(at), index(at));
    }
}

void ClientListModel::applyClients(const PagedRows<ClientModel> &clients)
{
    const QList<qint64> before = idsOf(m_clients);
    const QList<qint64> after = idsOf(clients);
    if (after == before) {
        if (clients != m_clients) {
            m_clients = clients;
            Q_EMIT dataChanged(index(0), index(int(m_clients.size()) - 1));
        }
        return;
    }
    // With 30 clients before and 60 after, rows 30 to 59 are inserted; an end row already shown
    // moves down behind them.
    if (after.size() > before.size() && after.mid(0, before.size()) == before) {
        beginInsertRows({}, int(before.size()), int(after.size()) - 1);
        m_clients = clients;
        endInsertRows();
        return;
    }
    if (!after.isEmpty() && isSubsequence(after, before)) {
        // From the end, so each row removed is still where the view has it.
        qsizetype kept = after.size() - 1;
        // With 1, 2, 3 before and 1, 3 after, row 2 is kept, row 1 is removed and row 0 is kept.
        // An emptied list does not come here but is reset below.
        for (int row = int(before.size()) - 1; row >= 0; --row) {
            if (kept >= 0 && before[row] == after[kept]) {
                --kept;
                continue;
            }
            beginRemoveRows({}, row, row);
            m_clients.removeAt(row);
            endRemoveRows();
        }
        m_clients = clients;
        return;
    }
    beginResetModel();
    m_clients = clients;
    // The end row goes with the reset, and setState inserts it again if the new state has one.
    m_endRow = false;
    endResetModel();
}

int ClientListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_clients.size()) + (m_endRow ? 1 : 0);
}

QVariant ClientListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Must come before the clients are indexed, since this row is one past the last of them.
    // Without an end row, endRow() is -1, which no valid index matches.
    if (index.row() == endRow())
        return role == EndRowRole ? QVariant(true) : QVariant();
    const ClientModel &client = m_clients[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return client.displayName();
    case SubtitleRole:
        return ClientFormRules::rowSubtitle(client, true);
    case CompanyRole:
        return client.clientTypeId == ClientType(ClientType::company).id();
    case ClientIdRole:
        return client.id;
    case EndRowRole:
        return false;
    default:
        return {};
    }
}

#include "moc_ClientListModel.cpp"
