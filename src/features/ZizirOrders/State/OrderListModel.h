#pragma once

#include "core/models/RecordListModel.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"

// The orders of an order list as rows for its list and table views, with one more row at the end while a
// further page loads (LoadingRole true there). Columns are the table's: "Reference #", "Customer",
// "Date Created", "Items", "Pick-up Date", "Assigned To", "Status"; list tiles read column 0.
class OrderListModel : public RecordListModel<BhgOrderModel> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ReferenceRole,
        CustomerRole,  // OrderTexts::customerName; invalid when the order has no customer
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

    using RecordListModel::RecordListModel;

    // The five rows drawn under the skeleton while a list loads its first page: blank orders (shipped and
    // created now) with the reference "HMB-20250101-0005" and `status`.
    static QList<BhgOrderModel> placeholders(qint64 status);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
