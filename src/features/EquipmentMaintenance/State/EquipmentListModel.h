#pragma once

#include "core/imagehelper/ListThumbnails.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/models/RecordListModel.h"
#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"

// The loaded equipment as rows for the list, grid and table views, with one more row at the end while a
// further page loads (ProgressRole true there). Columns are those of the table: the thumbnail, "Name",
// "Brand / Model", "Location · Room", "Serial"; list tiles and grid cards read column 0.
class EquipmentListModel : public RecordListModel<EmEquipmentModel> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        PlaceRole, // LocationName + "  ·  " + RoomName
        LocationRole,
        RoomRole,
        BrandRole,
        ModelRole,
        SerialRole,
        ThumbUrlRole,
        ThumbStatusRole, // ThumbStatus as int; Qt::DecorationRole gives the picture once loaded
        ProgressRole,    // the row past the records while a page loads
    };
    using ThumbStatus = ListThumbnails::Status;
    enum Column { ThumbColumn, NameColumn, BrandModelColumn, PlaceColumn, SerialColumn, ColumnCount };

    // Without a cache no picture is fetched (every thumbnail shows as loading, or none for "").
    explicit EquipmentListModel(NetworkImageCache *cache = nullptr, QObject *parent = nullptr);

    // The six rows shown under the skeleton while a list loads.
    static QList<EmEquipmentModel> placeholders(const QDateTime &now = QDateTime::currentDateTime());
    static QString placeText(const EmEquipmentModel &record);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refreshThumb(const QString &url);

    ListThumbnails *m_thumbs;
};
