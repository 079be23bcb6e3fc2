#pragma once

#include "core/models/RecordListModel.h"
#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"

#include <QStringList>

// The schedules of the schedule list as rows for its list tiles and table, with one more row at the end
// while a further page loads (LoadingRole true there). Columns are the table's: "Title", "Equipment",
// "Priority", "Recurrence", "Start Date", "Duration"; list tiles read column 0.
class PmScheduleListModel : public RecordListModel<EmPMScheduleModel> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,     // "(Untitled)" for an empty title
        EquipmentRole, // "—" for no equipment
        PriorityRole,  // "Medium" for an empty priority
        ChipsRole,     // the tile's chips: recurrence, start date and, above 0 minutes, the duration
        LoadingRole,   // the row past the schedules while a page loads
    };
    enum Column {
        TitleColumn,
        EquipmentColumn,
        PriorityColumn,
        RecurrenceColumn,
        StartColumn,
        DurationColumn,
        ColumnCount
    };

    using RecordListModel::RecordListModel;

    // The six rows drawn under the skeleton while the first page loads.
    static QList<EmPMScheduleModel> placeholders(const QDateTime &now);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
