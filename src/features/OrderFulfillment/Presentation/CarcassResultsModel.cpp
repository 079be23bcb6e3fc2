/*
 * Holds the rows of the results list and runs the animations that bring them in and out. Inserting
 * or removing a row shifts the others while animations run, so each animation remembers its row's
 * key and finds the position anew through rowOf() at every step. A leaving row is only marked at
 * first; it is removed when its animation finishes.
 */
#include "CarcassResultsModel.h"

#include <QVariantAnimation>

#include <algorithm>

int CarcassResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CarcassResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case RecordRole:
        return QVariant::fromValue(row.record);
    case ProgressRole:
        return row.progress;
    case LeavingRole:
        return row.leaving;
    default:
        return {};
    }
}

QList<ZURivuzeModel> CarcassResultsModel::items() const
{
    QList<ZURivuzeModel> records;
    for (const Row &row : m_rows) {
        if (!row.leaving)
            records << row.record;
    }
    return records;
}

void CarcassResultsModel::reset(const QList<ZURivuzeModel> &records)
{
    // Deleted before the rows change, so no old animation reports to the new rows. The keys count
    // on and are not reused.
    for (QVariantAnimation *animation : std::exchange(m_animations, {}))
        delete animation;
    beginResetModel();
    m_rows.clear();
    for (const ZURivuzeModel &record : records)
        m_rows.append({record, m_nextKey++});
    endResetModel();
}

void CarcassResultsModel::enterAtTop(const ZURivuzeModel &record, std::chrono::milliseconds duration)
{
    const quint64 key = m_nextKey++;
    beginInsertRows({}, 0, 0);
    m_rows.prepend({record, key, 0});
    endInsertRows();
    animate(key, 0, 1, duration);
}

void CarcassResultsModel::leave(int position, std::chrono::milliseconds duration)
{
    int row = -1;
    // Counts only staying rows: with a leaving row before B and C, position 1 is C, at row 2. A
    // position outside items() changes nothing.
    for (int i = 0, staying = -1; i < m_rows.size(); ++i) {
        if (!m_rows[i].leaving && ++staying == position) {
            row = i;
            break;
        }
    }
    if (row < 0)
        return;
    m_rows[row].leaving = true;
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at);
    animate(m_rows[row].key, 1, 0, duration);
}

void CarcassResultsModel::animate(quint64 key, double from, double to, std::chrono::milliseconds duration)
{
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // At least 1 ms, since an animation of zero length would finish inside start().
    animation->setDuration(int(std::max<qint64>(duration.count(), 1)));
    m_animations << animation;
    connect(animation, &QVariantAnimation::valueChanged, this, [this, key](const QVariant &value) {
        const int row = rowOf(key);
        if (row < 0)
            return;
        // Stored before the signals, because the row's height is computed from it.
        m_rows[row].progress = value.toDouble();
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, {ProgressRole});
        Q_EMIT rowResized(at);
    });
    connect(animation, &QVariantAnimation::finished, this, [this, key, animation] {
        // Taken off the list before deleteLater(), so a reset() in between cannot delete it a
        // second time.
        m_animations.removeOne(animation);
        animation->deleteLater();
        const int row = rowOf(key);
        if (row >= 0 && m_rows[row].leaving) {
            beginRemoveRows({}, row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
    });
    animation->start();
}

int CarcassResultsModel::rowOf(quint64 key) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key == key)
            return i;
    }
    return -1;
}
