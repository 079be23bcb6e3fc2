/*
 * Turns the cache's two signals into a set of failed URLs, and answers a model's reads from that
 * set first and the cache second. A read can itself start a download, whose end comes back through
 * `changed`. The set is updated before `changed` runs, so a model that reads again from inside the
 * callback gets the new state.
 */
#include "ListThumbnails.h"

#include "NetworkImageCache.h"

ListThumbnails::ListThumbnails(NetworkImageCache *cache, std::function<void(const QString &url)> changed,
                               QObject *parent)
    : QObject(parent), m_cache(cache)
{
    if (!cache)
        return;
    connect(cache, &NetworkImageCache::loaded, this, [this, changed](const QString &url) {
        m_failed.remove(url);
        changed(url);
    });
    connect(cache, &NetworkImageCache::failed, this, [this, changed](const QString &url) {
        m_failed.insert(url);
        changed(url);
    });
}

QVariant ListThumbnails::data(const QString &url, int role, int statusRole) const
{
    if (url.isEmpty())
        return role == statusRole ? QVariant(int(Status::None)) : QVariant();
    NetworkImageCache::Lookup lookup;
    // fetch would start a failed download again on each repaint, so a remembered failure is
    // answered without it.
    if (m_failed.contains(url))
        lookup.status = NetworkImageCache::Status::Failed;
    else if (m_cache)
        lookup = m_cache->fetch(url);
    if (role == Qt::DecorationRole)
        return lookup.image.isNull() ? QVariant() : QVariant(lookup.image);
    switch (lookup.status) {
    case NetworkImageCache::Status::Ready:
        return int(Status::Ready);
    case NetworkImageCache::Status::Failed:
        return int(Status::Failed);
    case NetworkImageCache::Status::Loading:
        break;
    }
    return int(Status::Loading);
}
