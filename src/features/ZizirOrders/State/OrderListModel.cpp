/*
 * Answers the views' queries for the orders in `m_rows` and for the loading row behind them.
 * Values are chosen by role and not by column: `data` never looks at the column, so a table view
 * has to ask for the role that belongs to each column.
 */
#include "OrderListModel.h"

#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/Model/OrderTexts.h"

QList<BhgOrderModel> OrderListModel::placeholders(qint64 status)
{
    BhgOrderModel order = BhgOrderModel::empty();
    order.referenceNumber = QStringLiteral("HMB-20250101-0005");
    order.orderStatus = status;
    return QList<BhgOrderModel>(5, order);
}

int OrderListModel::columnCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // `rowCount()` can exceed `m_rows` by the loading row. With 20 orders, row 20 answers true for
    // LoadingRole and an invalid value otherwise; this test must come before `m_rows` is indexed.
    if (index.row() >= m_rows.size())
        return role == LoadingRole ? QVariant(true) : QVariant();
    const BhgOrderModel &order = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case ReferenceRole:
        return order.referenceNumber;
    case IdRole:
        return order.id;
    case CustomerRole: {
        const std::optional<QString> name = OrderTexts::customerName(order);
        return name ? QVariant(*name) : QVariant();
    }
    case CreatedRole:
        return order.createdDate ? QVariant(*order.createdDate) : QVariant();
    case ItemCountRole:
        return order.itemCount;
    case ShipDateRole:
        return OrderTexts::date(order.shipDate);
    case AssigneeRole:
        return order.assignedToName;
    case StatusRole:
        return BhgOrderStatusType::fromId(order.orderStatus).id();
    case LoadingRole:
        return false;
    default:
        return {};
    }
}

QVariant OrderListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // In the order of the `Column` enum, whose values index this array; a new column needs its
    // label at the same place.
    static const char *const labels[] = {"Reference #",  "Customer",    "Date Created", "Items",
                                         "Pick-up Date", "Assigned To", "Status"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(labels[section]) : QString();
}

#include "moc_OrderListModel.cpp"
