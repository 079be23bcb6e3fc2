#pragma once

#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <QAbstractTableModel>

// The orders of an order list as rows for its list and table views, with one more row at the end while a
// further page loads (LoadingRole true there). Columns are the table's: "Reference #", "Customer",
// "Date Created", "Items", "Pick-up Date", "Assigned To", "Status"; list tiles read column 0. Rows that
// extend the shown ones are inserted, so a further page never resets the views.
class OrderListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ReferenceRole,
        CustomerRole,  // the company name; invalid when the order has no customer
        CreatedRole,   // QDateTime; invalid when none
        ItemCountRole, // qint64
        ShipDateRole,  // "MMM dd, yyyy"; "" when none
        AssigneeRole,  // assignedToName as it is
        StatusRole,    // the BhgOrderStatusType id as read (unknown ids give draft)
        LoadingRole,   // the row past the orders while a page loads
    };
    enum Column {
        ReferenceColumn,
        CustomerColumn,
        CreatedColumn,
        ItemsColumn,
        ShipDateColumn,
        AssigneeColumn,
        StatusColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The five rows drawn under the skeleton while a list loads its first page: blank orders (shipped and
    // created now) with the reference "HMB-20250101-0005" and `status`.
    static QList<BhgOrderModel> placeholders(qint64 status);

    void setItems(const QList<BhgOrderModel> &items);
    const QList<BhgOrderModel> &items() const { return m_rows; }
    void setLoadingMore(bool loading);
    bool isLoadingMore() const { return m_loadingMore; }
    // The row of the order with `id`; -1 when it is not listed.
    int rowOf(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<BhgOrderModel> m_rows;
    bool m_loadingMore = false;
};
