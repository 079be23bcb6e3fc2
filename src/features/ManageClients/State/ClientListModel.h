#pragma once

#include "ClientPaginatedState.h"

#include <QAbstractListModel>

// The rows of the client list: one per loaded client, in order, and the end row that asks for the next
// page while one is expected. Each new state is applied as the change it is (a page appended, a client
// removed, the end row gone), so the view keeps its place; anything else resets the rows.
class ClientListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SubtitleRole = Qt::UserRole + 1,
        CompanyRole,  // bool: a company client
        ClientIdRole, // qint64
        EndRowRole,   // bool: the row that asks for the next page
    };

    using QAbstractListModel::QAbstractListModel;

    void setState(const ClientPaginatedState &state);
    const PagedRows<ClientModel> &clients() const { return m_clients; }
    bool hasEndRow() const { return m_endRow; }
    int endRow() const { return m_endRow ? int(m_clients.size()) : -1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void applyClients(const PagedRows<ClientModel> &clients);

    PagedRows<ClientModel> m_clients;
    bool m_endRow = false;
};
