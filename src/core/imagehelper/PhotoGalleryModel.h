#pragma once

#include "NetworkImageCache.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QStringList>

// The pictures of one record as a photo gallery shows them: one row per picture URL (a one-row list of the
// server's "no image available" picture when the record has none, decided once), the current picture, and
// each row's picture as the image cache has it. Rows ask the cache for their picture when first read.
class PhotoGalleryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        UrlRole = Qt::UserRole + 1,
        StatusRole,  // NetworkImageCache::Status as int
        CurrentRole, // bool: the row is the current picture
    };

    // `serverAddress` is the stored server address (host and port, without the API path).
    PhotoGalleryModel(const QStringList &imageUrls, const QString &serverAddress, NetworkImageCache &cache,
                      QObject *parent = nullptr);

    static QString placeholderUrl(const QString &serverAddress);

    const QStringList &urls() const { return m_urls; }
    int currentIndex() const { return m_current; }
    // Out-of-range rows are ignored.
    void setCurrentIndex(int row);
    // The counter and the thumbnails show only when there is more than one picture.
    bool showsNavigation() const { return m_urls.size() > 1; }
    // "2 / 5": the current picture counted from 1, and the number of pictures.
    QString counterText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    // Qt::DecorationRole gives the QImage once it is loaded.
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void currentIndexChanged(int row);

private:
    void refreshRows(const QString &url);

    QStringList m_urls;
    int m_current = 0;
    QPointer<NetworkImageCache> m_cache;
    // URLs whose last load failed: shown broken until the cache has them, not fetched again on each paint.
    QSet<QString> m_failed;
};
