/*
 * Presents a previewed work-order batch as a flat list with one row per entry. setEntries() swaps
 * the whole batch under a model reset, and data() builds the texts from the entry at each call.
 */
#include "PmPreviewListModel.h"

#include <QLocale>
#include <QStringList>

void PmPreviewListModel::setEntries(PmWorkOrderBatch::Entries entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int PmPreviewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PmPreviewListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const PmWorkOrderBatch::Entry &entry = m_entries[index.row()];
    const EmPMScheduleModel &schedule = entry.schedule;
    switch (role) {
    case TitleRole:
        return schedule.title.isEmpty() ? QStringLiteral("(untitled plan)") : schedule.title;
    case BadgeRole:
        return QString::number(entry.dueDays.size()) + QChar(0x00D7);
    case PlaceRole: {
        QStringList names{schedule.equipmentName, schedule.roomName, schedule.locationName};
        // Empty names go before the join, so that a missing room gives "Pump · Hall" and not two
        // separators in a row.
        names.removeAll(QString());
        return names.join(QStringLiteral(" \u00B7 "));
    }
    case ChipsRole: {
        // A fixed locale keeps the day and month names English, whatever the system's language.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QStringList chips;
        for (const QDateTime &day : entry.dueDays)
            chips.append(english.toString(day.date(), QStringLiteral("ddd, MMM d")));
        return chips;
    }
    default:
        return {};
    }
}

#include "moc_PmPreviewListModel.cpp"
