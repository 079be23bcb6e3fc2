#pragma once

#include "core/models/RecordListModel.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"

// The loaded work orders as rows for the list and the table, with one more row at the end while a further
// page loads (ProgressRole true there). Columns are the table's: "Work Order #", "Status", "Priority",
// "Assigned To", "Scheduled"; list tiles read column 0.
class WorkOrderListModel : public RecordListModel<EMWorkOrderModel> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NumberRole,
        StatusRole,
        PriorityRole,
        AssigneeRole,
        ScheduledRole, // QDate
        ProgressRole,  // the row past the records while a page loads
    };
    enum Column { NumberColumn, StatusColumn, PriorityColumn, AssigneeColumn, ScheduledColumn, ColumnCount };

    using RecordListModel::RecordListModel;

    // The six rows shown under the skeleton while a list loads.
    static QList<EMWorkOrderModel> placeholders(const QDateTime &now = QDateTime::currentDateTime());

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
