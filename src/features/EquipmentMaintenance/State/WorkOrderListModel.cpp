/*
 * Serves work orders to a view as a flat table, with one role for each value a row can show. Rows
 * held in m_rows answer with their record; a row beyond them but within rowCount() stands for
 * loading in progress. placeholders() makes sample records to show in place of real ones.
 */
#include "WorkOrderListModel.h"

QList<EMWorkOrderModel> WorkOrderListModel::placeholders(const QDateTime &now)
{
    EMWorkOrderModel record = EMWorkOrderModel::empty(now);
    record.workOrderNumber = QStringLiteral("WO202501010001");
    record.requestTypeId = QStringLiteral("1");
    record.requestTypeName = QStringLiteral("Corrective");
    record.priorityId = 1;
    record.priorityName = QStringLiteral("High");
    record.status = QStringLiteral("Open");
    record.requestedBy = QStringLiteral("Maria Lopez");
    record.assignedTo = QStringLiteral("James Carter");
    // Six equal copies, so neither number nor id tells them apart.
    return QList<EMWorkOrderModel>(6, record);
}

int WorkOrderListModel::columnCount(const QModelIndex &parent) const
{
    // A cell has no children, so only the root has columns.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WorkOrderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // If 20 records are held and rowCount() is 21, row 20 answers true for ProgressRole and
    // nothing for other roles. This must come before m_rows is indexed.
    if (index.row() >= m_rows.size())
        return role == ProgressRole ? QVariant(true) : QVariant();
    const EMWorkOrderModel &r = m_rows[index.row()];
    // The column plays no part: a role gives the same answer in each cell of a row.
    switch (role) {
    case Qt::DisplayRole:
    case NumberRole:
        return r.workOrderNumber;
    case IdRole:
        return r.id;
    case StatusRole:
        return r.status;
    case PriorityRole:
        return r.priorityName;
    case AssigneeRole:
        return r.assignedTo;
    case ScheduledRole:
        return r.scheduledStart.date();
    case ProgressRole:
        return false;
    default:
        return {};
    }
}

QVariant WorkOrderListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{QStringLiteral("Work Order #"), QStringLiteral("Status"),
                                     QStringLiteral("Priority"), QStringLiteral("Assigned To"),
                                     QStringLiteral("Scheduled")};
    // value() gives an empty text for a section outside the list, where indexing would be out of
    // range.
    return headers.value(section);
}

#include "moc_WorkOrderListModel.cpp"
