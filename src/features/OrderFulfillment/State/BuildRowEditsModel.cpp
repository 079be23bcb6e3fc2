/*
 * Keeps the build rows in step with the holder's list and stores each row's edit in a hash keyed
 * by uuid, so an edit follows its row when positions shift. follow() is where the rows change: it
 * compares the incoming list with the held one, starts again if rows moved or repeat, and
 * otherwise removes, updates and inserts in place. Views read only the uuid from data() and use it
 * to reach the row and its edit.
 */
#include "BuildRowEditsModel.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

int BuildRowEditsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BuildRowEditsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return m_rows.at(index.row()).uuid;
}

int BuildRowEditsModel::rowOf(const QString &uuid) const
{
    for (int at = 0; at < m_rows.size(); ++at) {
        if (m_rows.at(at).uuid == uuid)
            return int(at);
    }
    return -1;
}

const BuildRowEdit &BuildRowEditsModel::edit(int at) const
{
    // A row without an entry gets one shared blank edit, so reading adds nothing to the hash; the
    // uuid overload inserts.
    static const BuildRowEdit none;
    const auto found = m_edits.constFind(m_rows.at(at).uuid);
    return found == m_edits.cend() ? none : *found;
}

void BuildRowEditsModel::follow(const QList<BHGBuildProductOrder> &rows)
{
    // Each turn of a long list's build passes here: no step may cost rows times rows.
    QSet<QString> listed;
    for (const BHGBuildProductOrder &row : rows)
        listed.insert(row.uuid);
    QSet<QString> known;
    QStringList kept;
    for (const BHGBuildProductOrder &row : std::as_const(m_rows)) {
        known.insert(row.uuid);
        if (listed.contains(row.uuid))
            kept << row.uuid;
    }
    QStringList keptInHolder;
    for (const BHGBuildProductOrder &row : rows) {
        if (known.contains(row.uuid))
            keptInHolder << row.uuid;
    }
    // Both lists hold the surviving uuids, in old and in new order: A B C held against C A gives A
    // C and C A, a move.
    if (kept != keptInHolder || listed.size() != rows.size()) {
        // Moved or repeated rows: the list starts again.
        beginResetModel();
        m_rows = rows;
        for (auto it = m_edits.begin(); it != m_edits.end();)
            it = listed.contains(it.key()) ? std::next(it) : m_edits.erase(it);
        endResetModel();
        return;
    }
    // Going from the back keeps the positions still to visit valid. With A B C D held and A D
    // wanted, the run B C leaves as rows 1 to 2 in one removal.
    for (int at = int(m_rows.size()) - 1; at >= 0; --at) {
        if (listed.contains(m_rows.at(at).uuid))
            continue;
        int first = at;
        while (first > 0 && !listed.contains(m_rows.at(first - 1).uuid))
            --first;
        beginRemoveRows({}, first, at);
        for (int gone = first; gone <= at; ++gone)
            m_edits.remove(m_rows.at(gone).uuid);
        m_rows.remove(first, at - first + 1);
        endRemoveRows();
        at = first;
    }
    // The held rows are now a subsequence of the new ones, so one forward pass can line them up.
    int changedFrom = int(rows.size()), changedTo = -1;
    for (int at = 0; at < rows.size();) {
        if (at < m_rows.size() && m_rows.at(at).uuid == rows.at(at).uuid) {
            if (!(m_rows.at(at) == rows.at(at))) {
                m_rows[at] = rows.at(at);
                changedFrom = std::min(changedFrom, at);
                changedTo = at;
            }
            ++at;
            continue;
        }
        // New rows up to the next kept one.
        const std::optional<QString> nextKept =
            at < m_rows.size() ? std::optional(m_rows.at(at).uuid) : std::nullopt;
        // Held A D against A X Y D: at 1 the next kept row is D, so X and Y go in together as rows
        // 1 to 2.
        int last = at;
        while (last + 1 < rows.size() && rows.at(last + 1).uuid != nextKept)
            ++last;
        beginInsertRows({}, at, last);
        m_rows = m_rows.first(at) + rows.mid(at, last - at + 1) + m_rows.sliced(at);
        endInsertRows();
        at = last + 1;
    }
    // One signal spans the first to the last changed row, sent once all positions are final;
    // unchanged rows between them are included.
    if (changedTo >= 0)
        Q_EMIT dataChanged(index(changedFrom), index(changedTo));
}
