/*
 * Turns location and room records into one row shape and serves it to item views, with a progress
 * row past the stored rows while m_loadingMore is set. setRows() compares the new rows with the
 * shown ones and picks between a reset and finer signals. rowCount() and data() read the same two
 * members, so a change in the number of rows has to sit between the matching begin and end calls.
 * Finished thumbnails come back by URL through refreshThumb().
 */
#include "PlaceListModel.h"

#include <algorithm>

PlaceListModel::Row PlaceListModel::rowOf(const EmLocationModel &l)
{
    // The cells keep the order of locationColumns(), since data() and headerData() pair them by
    // position alone; a new column has to be added in both places.
    return {.id = l.id,
            .name = l.name,
            .subtitle = QString::number(l.countRooms) + QStringLiteral(" rooms  ·  ") +
                        QString::number(l.countEquipments) + QStringLiteral(" equipment"),
            .badges = {QStringLiteral("meeting_room"), QString::number(l.countRooms),
                       QStringLiteral("precision_manufacturing"), QString::number(l.countEquipments)},
            .cells = {l.name, l.code, QString::number(l.countRooms), QString::number(l.countEquipments)},
            .thumbUrl = l.imageThumbURL.value_or(QString())};
}

PlaceListModel::Row PlaceListModel::rowOf(const EmRoomModel &r)
{
    // Same rule as for locations: the cells keep the order of roomColumns().
    return {.id = r.id,
            .name = r.name,
            .subtitle = r.locationName + QStringLiteral("  ·  ") + QString::number(r.countEquipment) +
                        QStringLiteral(" equipment"),
            .badges = {QStringLiteral("precision_manufacturing"), QString::number(r.countEquipment),
                       QString(), r.locationName},
            .cells = {r.name, r.locationName, QString::number(r.countEquipment)},
            .thumbUrl = r.imageThumbURL.value_or(QString())};
}

QStringList PlaceListModel::locationColumns()
{
    return {QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Rooms"),
            QStringLiteral("Equipment")};
}

QStringList PlaceListModel::roomColumns()
{
    return {QStringLiteral("Name"), QStringLiteral("Location"), QStringLiteral("Equipment")};
}

QList<EmLocationModel> PlaceListModel::locationPlaceholders(const QDateTime &now)
{
    EmLocationModel record = EmLocationModel::empty(now);
    record.code = QStringLiteral("LOC-00");
    record.name = QStringLiteral("Location Name");
    record.description = QStringLiteral("Description");
    record.createdBy = QStringLiteral("system");
    return QList<EmLocationModel>(6, record);
}

QList<EmRoomModel> PlaceListModel::roomPlaceholders(const QDateTime &now)
{
    EmRoomModel record = EmRoomModel::empty();
    record.locationName = QStringLiteral("Location");
    record.name = QStringLiteral("Room Name");
    record.description = QStringLiteral("Description");
    record.createdDate = now;
    record.imageThumbURL.reset();
    return QList<EmRoomModel>(6, record);
}

PlaceListModel::PlaceListModel(QStringList columns, NetworkImageCache *cache, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)),
      m_thumbs(new ListThumbnails(
          cache, [this](const QString &url) { refreshThumb(url); }, this))
{
}

void PlaceListModel::setRows(const QList<Row> &rows, bool loadingMore)
{
    // New rows extend the shown ones when every shown id is still at its place. With ids 4, 7
    // shown, 4, 7, 9 extends, while 4, 9 or a lone 4 resets the model. An empty model is extended
    // by anything, so its first rows are inserted.
    const qsizetype shown = m_rows.size();
    bool extends = rows.size() >= shown;
    for (qsizetype i = 0; extends && i < shown; ++i)
        extends = rows[i].id == m_rows[i].id;
    if (!extends) {
        beginResetModel();
        m_rows = rows;
        m_loadingMore = loadingMore;
        endResetModel();
        return;
    }
    // The progress row goes before the new rows come, so the rows shown stay where they are.
    if (m_loadingMore && (!loadingMore || rows.size() > shown)) {
        // The progress row sits right after the stored rows, so its index is the count of shown
        // rows. The flag is cleared between begin and end, because rowCount() depends on it.
        beginRemoveRows({}, int(shown), int(shown));
        m_loadingMore = false;
        endRemoveRows();
    }
    // Must run before m_rows is replaced, as it compares old with new. The changes are merged into
    // one span: if rows 2 and 5 differ, first is 2 and last is 5, and the unchanged rows between
    // are repainted too. last stays -1 when nothing differs.
    qsizetype first = shown, last = -1;
    for (qsizetype i = 0; i < shown; ++i) {
        if (!(rows[i] == m_rows[i])) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (rows.size() > shown) {
        // With 20 rows shown and 30 given, rows 20 to 29 are announced.
        beginInsertRows({}, int(shown), int(rows.size() - 1));
        m_rows = rows;
        endInsertRows();
    } else {
        m_rows = rows;
    }
    // Sent after the new rows are stored, so that views asking data() in response read the new
    // values.
    if (last >= 0)
        Q_EMIT dataChanged(index(int(first), 0), index(int(last), columnCount() - 1));
    // Also brings back a progress row removed above because rows were added, now at the new end.
    if (loadingMore && !m_loadingMore) {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
        m_loadingMore = true;
        endInsertRows();
    }
}

int PlaceListModel::rowOfId(qint64 id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return int(i);
    return -1;
}

int PlaceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size()) + (m_loadingMore ? 1 : 0);
}

int PlaceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant PlaceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Tested before m_rows is indexed: the progress row has no stored record behind it, and
    // answers only ProgressRole.
    if (index.row() >= m_rows.size())
        return role == ProgressRole ? QVariant(true) : QVariant();
    const Row &r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        // Table column 1 is cells[0], because column 0 holds the thumbnail; value() gives an empty
        // string for a column without a cell.
        return index.column() == 0 ? r.name : r.cells.value(index.column() - 1);
    case NameRole:
        return r.name;
    case IdRole:
        return r.id;
    case SubtitleRole:
        return r.subtitle;
    case BadgesRole:
        return r.badges;
    case ThumbUrlRole:
        return r.thumbUrl;
    case ProgressRole:
        return false;
    case ThumbStatusRole:
    case Qt::DecorationRole:
        return m_thumbs->data(r.thumbUrl, role, ThumbStatusRole);
    default:
        return {};
    }
}

QVariant PlaceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QString() : m_columns.value(section - 1);
}

void PlaceListModel::refreshThumb(const QString &url)
{
    // Does not stop at the first match, since several rows may share one picture URL.
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].thumbUrl == url)
            Q_EMIT dataChanged(index(int(row), 0), index(int(row), 0), {Qt::DecorationRole, ThumbStatusRole});
}

#include "moc_PlaceListModel.cpp"
