/*
 * Answers the list tiles through custom roles and the table through Qt::DisplayRole and the
 * column, both from the same schedule record. The helpers at the top hold the fallback texts and
 * the start date's format, which keeps tile and table in agreement. The records are the base
 * class's m_rows; a row that rowCount() admits but m_rows does not hold is the loading row.
 */
#include "PmScheduleListModel.h"

#include "core/utils/DateTimeText.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormats.h"

namespace {

QString scheduleTitle(const EmPMScheduleModel &schedule)
{
    return schedule.title.isEmpty() ? QStringLiteral("(Untitled)") : schedule.title;
}

QString scheduleEquipment(const EmPMScheduleModel &schedule)
{
    return schedule.equipmentName.isEmpty() ? QStringLiteral("—") : schedule.equipmentName;
}

QString schedulePriority(const EmPMScheduleModel &schedule)
{
    // The fallback is for display only; the record keeps its empty priority.
    return schedule.priority.isEmpty() ? QStringLiteral("Medium") : schedule.priority;
}

QString scheduleStart(const EmPMScheduleModel &schedule)
{
    return DateTimeText::format(schedule.startDate.date(), QStringLiteral("MMM d, yyyy"));
}

} // namespace

QList<EmPMScheduleModel> PmScheduleListModel::placeholders(const QDateTime &now)
{
    EmPMScheduleModel schedule = EmPMScheduleModel::empty(now);
    schedule.equipmentName = QStringLiteral("Equipment Name");
    schedule.priority = QStringLiteral("Medium");
    schedule.recurrenceType = QStringLiteral("Weekly");
    schedule.title = QStringLiteral("Preventive Maintenance Task");
    return QList<EmPMScheduleModel>(6, schedule);
}

int PmScheduleListModel::columnCount(const QModelIndex &parent) const
{
    // ColumnCount is the enum's last entry and so equals the number of columns before it. A new
    // column goes ahead of it and also needs a header text and a case in data().
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PmScheduleListModel::data(const QModelIndex &index, int role) const
{
    // The order of the two checks matters. With 20 schedules and a page loading, row 20 passes
    // this one and is answered as the loading row by the next, while row 21 is refused here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (index.row() >= m_rows.size())
        return role == LoadingRole ? QVariant(true) : QVariant();
    const EmPMScheduleModel &schedule = m_rows[index.row()];
    switch (role) {
    case IdRole:
        return schedule.id;
    case TitleRole:
        return scheduleTitle(schedule);
    case EquipmentRole:
        return scheduleEquipment(schedule);
    case PriorityRole:
        return schedulePriority(schedule);
    case ChipsRole: {
        QStringList chips{pmRecurrenceSummary(schedule), scheduleStart(schedule)};
        // A duration of zero or less adds no chip; the table shows a dash for the same record.
        if (schedule.estimatedDurationMinutes > 0)
            chips << pmDurationLabel(schedule.estimatedDurationMinutes);
        return chips;
    }
    case LoadingRole:
        return false;
    // Leaves the role switch for the column switch below; the other roles have returned by then
    // and ignore the column.
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (index.column()) {
    case TitleColumn:
        return scheduleTitle(schedule);
    case EquipmentColumn:
        return scheduleEquipment(schedule);
    case PriorityColumn:
        return schedulePriority(schedule);
    case RecurrenceColumn:
        return pmRecurrenceSummary(schedule);
    case StartColumn:
        return scheduleStart(schedule);
    case DurationColumn:
        return schedule.estimatedDurationMinutes < 1 ? QStringLiteral("—")
                                                     : pmDurationLabel(schedule.estimatedDurationMinutes);
    default:
        return {};
    }
}

QVariant PmScheduleListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Built once and looked up by section number, so the order has to match the Column enum.
    static const QStringList headers{QStringLiteral("Title"),      QStringLiteral("Equipment"),
                                     QStringLiteral("Priority"),   QStringLiteral("Recurrence"),
                                     QStringLiteral("Start Date"), QStringLiteral("Duration")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return headers.value(section);
}

#include "moc_PmScheduleListModel.cpp"
