/*
 * Serves a fixed list of picture URLs as rows and tracks which one is current. Reading a row's
 * status or picture asks the cache, which may start a download; the cache's signals then update
 * the failed set and repaint the matching rows. That set is what stops a repaint after a failure
 * from fetching again, failing and repainting without end.
 */
#include "PhotoGalleryModel.h"

PhotoGalleryModel::PhotoGalleryModel(const QStringList &imageUrls, const QString &serverAddress,
                                     NetworkImageCache &cache, QObject *parent)
    : QAbstractListModel(parent),
      m_urls(imageUrls.isEmpty() ? QStringList{placeholderUrl(serverAddress)} : imageUrls), m_cache(&cache)
{
    connect(&cache, &NetworkImageCache::loaded, this, [this](const QString &url) {
        m_failed.remove(url);
        refreshRows(url);
    });
    connect(&cache, &NetworkImageCache::failed, this, [this](const QString &url) {
        m_failed.insert(url);
        refreshRows(url);
    });
}

QString PhotoGalleryModel::placeholderUrl(const QString &serverAddress)
{
    return QStringLiteral("http://") + serverAddress + QStringLiteral("/Images/noimageavailable.jpg");
}

void PhotoGalleryModel::setCurrentIndex(int row)
{
    if (row == m_current || row < 0 || row >= m_urls.size())
        return;
    const int previous = m_current;
    m_current = row;
    // The new row is already stored, so a view that reads back during these signals finds exactly
    // one current row.
    Q_EMIT dataChanged(index(previous), index(previous), {CurrentRole});
    Q_EMIT dataChanged(index(row), index(row), {CurrentRole});
    Q_EMIT currentIndexChanged(row);
}

QString PhotoGalleryModel::counterText() const
{
    return QStringLiteral("%1 / %2").arg(m_current + 1).arg(m_urls.size());
}

int PhotoGalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_urls.size());
}

QVariant PhotoGalleryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_urls.size())
        return {};
    const QString &url = m_urls[index.row()];
    switch (role) {
    case UrlRole:
        return url;
    case CurrentRole:
        return index.row() == m_current;
    case StatusRole:
    case Qt::DecorationRole: {
        // Failed is the starting value, so a row also reads as failed once the cache has been
        // destroyed.
        NetworkImageCache::Lookup lookup{NetworkImageCache::Status::Failed, {}};
        if (m_cache && !m_failed.contains(url))
            lookup = m_cache->fetch(url);
        if (role == StatusRole)
            return int(lookup.status);
        return lookup.image.isNull() ? QVariant() : QVariant(lookup.image);
    }
    default:
        return {};
    }
}

void PhotoGalleryModel::refreshRows(const QString &url)
{
    // The same URL may stand in several rows, so the search goes on after a match: with a, b, a, a
    // signal for a repaints rows 0 and 2.
    for (int row = 0; row < m_urls.size(); ++row) {
        if (m_urls[row] == url)
            Q_EMIT dataChanged(index(row), index(row), {Qt::DecorationRole, StatusRole});
    }
}

#include "moc_PhotoGalleryModel.cpp"
