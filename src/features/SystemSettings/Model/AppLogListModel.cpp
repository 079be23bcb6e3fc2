/*
 * Keeps the full log apart from the filtered rows a view sees: new entries or a new level rebuild
 * the rows from the full list inside a model reset, while opening a row changes that row alone.
 */
#include "AppLogListModel.h"

void AppLogListModel::setEntries(const QList<AppLogEntry> &entries)
{
    m_entries = entries;
    rebuild();
}

void AppLogListModel::setFilter(std::optional<AppLogLevel> level)
{
    if (level == m_filter)
        return;
    m_filter = level;
    rebuild();
}

void AppLogListModel::rebuild()
{
    beginResetModel();
    m_shown.clear();
    // Rows start closed, so each rebuild also closes whatever was open.
    for (const AppLogEntry &entry : m_entries)
        if (!m_filter || entry.level == *m_filter)
            m_shown.append({entry});
    endResetModel();
}

void AppLogListModel::toggleExpanded(int row)
{
    // A row of -1, as an invalid index gives, is ignored like an entry without details.
    if (row < 0 || row >= m_shown.size() || !hasDetails(m_shown[row].entry))
        return;
    m_shown[row].expanded = !m_shown[row].expanded;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {ExpandedRole});
}

int AppLogListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows exist only under the invalid root index.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant AppLogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Row &row = m_shown[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.entry.message;
    case ExpandedRole:
        return row.expanded;
    default:
        return {};
    }
}

QString AppLogListModel::countLine(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" entry") : QStringLiteral(" entries"));
}

QString AppLogListModel::tileTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("M/d HH:mm:ss"));
}

#include "moc_AppLogListModel.cpp"
