#pragma once

#include "core/logging/AppLogEntry.h"

#include <QAbstractListModel>

#include <optional>

// The log viewer's rows: the run's entries (newest first) that pass the level filter, order kept. The
// viewer hands every new list in with setEntries.
class AppLogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { EntryRole = Qt::UserRole + 1, ExpandedRole };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<AppLogEntry> &entries);
    // None shows every level.
    void setFilter(std::optional<AppLogLevel> level);
    std::optional<AppLogLevel> filter() const { return m_filter; }
    // An entry with details opens and closes; one without stays as it is.
    void toggleExpanded(int row);

    const AppLogEntry &entryAt(int row) const { return m_shown[row].entry; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // "0 entries", "1 entry", "5 entries".
    static QString countLine(qsizetype count);
    // "3/14 09:05:07": month and day without leading zeros, local time.
    static QString tileTime(const QDateTime &time);
    static bool hasDetails(const AppLogEntry &entry) { return entry.details && !entry.details->isEmpty(); }

private:
    struct Row {
        AppLogEntry entry;
        bool expanded = false;
    };
    void rebuild();

    QList<AppLogEntry> m_entries;
    QList<Row> m_shown;
    std::optional<AppLogLevel> m_filter;
};
