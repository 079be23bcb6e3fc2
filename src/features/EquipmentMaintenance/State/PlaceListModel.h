#pragma once

#include "core/imagehelper/ListThumbnails.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/models/PaginatedState.h"
#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "features/EquipmentMaintenance/Model/EmRoomModel.h"

#include <QAbstractTableModel>
#include <QStringList>

// Locations or rooms as rows for the list, grid and table views. Column 0 is the thumbnail (list tiles and
// grid cards read it), the others the table's columns. While a further page loads, one more row stands at
// the end for its progress indicator. Rows that extend the shown ones are inserted, so a further page
// never resets the views.
class PlaceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SubtitleRole, // the list tile's second line
        BadgesRole,   // the grid card's line: icon name and text, pair after pair ("" for no icon)
        ThumbUrlRole,
        ThumbStatusRole, // ThumbStatus as int; Qt::DecorationRole gives the picture once loaded
        ProgressRole,    // true on the row of a further page on its way
    };
    using ThumbStatus = ListThumbnails::Status;

    struct Row {
        qint64 id = 0;
        QString name;
        QString subtitle;
        QStringList badges;
        QStringList cells; // the table's columns after the thumbnail
        QString thumbUrl;
        bool operator==(const Row &) const = default;
    };

    static Row rowOf(const EmLocationModel &location);
    static Row rowOf(const EmRoomModel &room);
    static QStringList locationColumns();
    static QStringList roomColumns();
    // The six records shown under the skeleton while a list loads.
    static QList<EmLocationModel> locationPlaceholders(const QDateTime &now = QDateTime::currentDateTime());
    static QList<EmRoomModel> roomPlaceholders(const QDateTime &now = QDateTime::currentDateTime());

    template <typename Records> static QList<Row> rowsOf(const Records &records)
    {
        QList<Row> rows;
        for (const auto &record : records)
            rows.append(rowOf(record));
        return rows;
    }

    // The rows of a list's state: none while it loads, the progress row while a further page does.
    template <typename Record> void showState(const PaginatedState<Record> &state)
    {
        setRows(state.isLoading ? QList<Row>() : rowsOf(state.items), state.isLoadingMore);
    }

    // Without a cache no picture is fetched.
    PlaceListModel(QStringList columns, NetworkImageCache *cache = nullptr, QObject *parent = nullptr);

    void setRows(const QList<Row> &rows, bool loadingMore = false);
    const QList<Row> &rows() const { return m_rows; }
    // The row of the record with `id`; -1 when it is not listed.
    int rowOfId(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refreshThumb(const QString &url);

    QStringList m_columns;
    QList<Row> m_rows;
    bool m_loadingMore = false;
    ListThumbnails *m_thumbs;
};
