#include "EquipmentListModel.h"

EquipmentListModel::EquipmentListModel(NetworkImageCache *cache, QObject *parent)
    : QAbstractTableModel(parent), m_thumbs(new ListThumbnails(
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

void EquipmentListModel::setItems(const QList<EmEquipmentModel> &items)
{
    const qsizetype shown = m_rows.size();
    bool extends = items.size() >= shown;
    for (qsizetype i = 0; extends && i < shown; ++i)
        extends = items[i].id == m_rows[i].id;
    if (!extends) {
        beginResetModel();
        m_rows = items;
        endResetModel();
        return;
    }
    // Only rows whose record changed are repainted: a further page leaves the shown ones alone.
    qsizetype first = shown, last = -1;
    for (qsizetype i = 0; i < shown; ++i) {
        if (!(items[i] == m_rows[i])) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (items.size() > shown) {
        beginInsertRows({}, int(shown), int(items.size() - 1));
        m_rows = items;
        endInsertRows();
    } else {
        m_rows = items;
    }
    if (last >= 0)
        Q_EMIT dataChanged(index(int(first), 0), index(int(last), ColumnCount - 1));
}

int EquipmentListModel::rowOf(qint64 id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return int(i);
    return -1;
}

int EquipmentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EquipmentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EquipmentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const EmEquipmentModel &r = m_rows[index.row()];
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
        return QString();
    }
}

void EquipmentListModel::refreshThumb(const QString &url)
{
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].imageThumbURL.value_or(QString()) == url)
            Q_EMIT dataChanged(index(int(row), ThumbColumn), index(int(row), ThumbColumn),
                               {Qt::DecorationRole, ThumbStatusRole});
}
