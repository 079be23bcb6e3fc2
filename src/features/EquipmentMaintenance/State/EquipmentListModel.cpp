/*
 * Presents equipment records to item views, with the texts coming from the rows kept by the base
 * class and the pictures from a ListThumbnails helper. data() answers by role alone and ignores
 * the column, so Qt::DisplayRole is the name in every column and the other texts are reached
 * through their own roles. When the helper reports a URL, refreshThumb() tells the views which
 * rows to draw again.
 */
#include "EquipmentListModel.h"

EquipmentListModel::EquipmentListModel(NetworkImageCache *cache, QObject *parent)
    : RecordListModel(parent), m_thumbs(new ListThumbnails(
                                   cache, [this](const QString &url) { refreshThumb(url); }, this))
{
}

QList<EmEquipmentModel> EquipmentListModel::placeholders(const QDateTime &now)
{
    EmEquipmentModel record{.locationName = QStringLiteral("Location"),
                            .roomName = QStringLiteral("Room"),
                            .name = QStringLiteral("Equipment Name"),
                            .description = QStringLiteral("Description"),
                            .brand = QStringLiteral("Brand"),
                            .manufacturer = QStringLiteral("Maker"),
                            .serial = QStringLiteral("SN-000000"),
                            .model = QStringLiteral("Model X"),
                            .createdDate = now,
                            .createdBy = QStringLiteral("system")};
    return QList<EmEquipmentModel>(6, record);
}

QString EquipmentListModel::placeText(const EmEquipmentModel &record)
{
    return record.locationName + QStringLiteral("  ·  ") + record.roomName;
}

int EquipmentListModel::columnCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, meaning a cell, has no columns beneath it.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EquipmentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // rowCount() can be one more than the records. With 20 records and a page loading, row 20
    // passes the test above but has no record, so it must be answered here before m_rows is
    // indexed.
    if (index.row() >= m_rows.size())
        return role == ProgressRole ? QVariant(true) : QVariant();
    const EmEquipmentModel &r = m_rows[index.row()];
    // A record without a picture is treated as having the URL "", the same rule refreshThumb()
    // uses when it compares.
    const QString url = r.imageThumbURL.value_or(QString());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return r.name;
    case IdRole:
        return r.id;
    case PlaceRole:
        return placeText(r);
    case LocationRole:
        return r.locationName;
    case RoomRole:
        return r.roomName;
    case BrandRole:
        return r.brand;
    case ModelRole:
        return r.model;
    case SerialRole:
        return r.serial;
    case ThumbUrlRole:
        return url;
    case ThumbStatusRole:
    case Qt::DecorationRole:
        return m_thumbs->data(url, role, ThumbStatusRole);
    case ProgressRole:
        return false;
    default:
        return {};
    }
}

QVariant EquipmentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QStringLiteral("Name");
    case BrandModelColumn:
        return QStringLiteral("Brand / Model");
    case PlaceColumn:
        return QStringLiteral("Location · Room");
    case SerialColumn:
        return QStringLiteral("Serial");
    default:
        // Reached for the thumbnail column, whose heading is left blank.
        return QString();
    }
}

// Goes through all rows without stopping at a match, because several records can share one
// picture. The signal names just the thumbnail column and the two picture roles, so views need not
// refresh the texts.
void EquipmentListModel::refreshThumb(const QString &url)
{
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].imageThumbURL.value_or(QString()) == url)
            Q_EMIT dataChanged(index(int(row), ThumbColumn), index(int(row), ThumbColumn),
                               {Qt::DecorationRole, ThumbStatusRole});
}

#include "moc_EquipmentListModel.cpp"
