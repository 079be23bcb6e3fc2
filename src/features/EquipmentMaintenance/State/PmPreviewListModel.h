#pragma once

#include "PmWorkOrderBatch.h"

#include <QAbstractListModel>

// The plan cards of the work-order generation: one row per schedule due in the week, with the texts its
// card shows.
class PmPreviewListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::DisplayRole, // the title, or "(untitled plan)"
        BadgeRole = Qt::UserRole,    // the number of due days and "×"
        PlaceRole,                   // equipment, room and location names that are not empty, " · " between
        ChipsRole,                   // one "EEE, MMM d" per due day, in order, repeats kept (QStringList)
    };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(PmWorkOrderBatch::Entries entries);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    PmWorkOrderBatch::Entries m_entries;
};
