#include "NetworkImageCache.h"

#include "core/logging/AppLogger.h"
#include "lib/files/PrivateFiles.h"
#include "lib/zone/Zone.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr qint64 DiskCacheBytes = 200 * 1024 * 1024;
// How long a downloaded picture is taken from disk without asking the server. Servers send pictures
// without caching headers, which Qt would take as already stale.
constexpr qint64 KeptOnDiskDays = 30;
constexpr qint64 MemoryCacheKilobytes = 96 * 1024;
// Record pictures are saved at most 2000 pixels wide or high; anything larger is decoded down to this.
constexpr int largestSide = 2048;
// Smaller downloads (list thumbnails) decode at once; larger ones on a worker, off the event loop.
constexpr qsizetype decodeOnWorkerFrom = 64 * 1024;

const QString ImagesLogTag = QStringLiteral("Images");

} // namespace

const Provider<NetworkImageCache> networkImageCacheProvider{"networkImageCache",
                                                            [](ProviderContainer &) {
                                                                return std::make_unique<NetworkImageCache>(
                                                                    NetworkImageCache::defaultDirectory());
                                                            },
                                                            ProviderLifetime::KeepAlive};

NetworkImageCache::NetworkImageCache(const QString &directory)
    : m_network(new QNetworkAccessManager(this)), m_disk(new QNetworkDiskCache(this)),
      m_memory(MemoryCacheKilobytes)
{
    // Qt lays the cache's folders out under the umask: those it makes (Qt 6's layout) are made first, for
    // the user alone; anything else it adds lies in a private folder and is narrowed at once.
    PrivateFiles::makeDir(directory);
    PrivateFiles::makeDir(directory + QStringLiteral("/prepared"));
    for (const QChar digit : QStringLiteral("0123456789abcdef"))
        PrivateFiles::makeDir(directory + QStringLiteral("/data8/") + digit);
    m_disk->setCacheDirectory(directory);
    PrivateFiles::restrictBeneath(directory);
    m_disk->setMaximumCacheSize(DiskCacheBytes);
    m_network->setCache(m_disk); // the manager does not own it: both are children of this
}

NetworkImageCache::~NetworkImageCache() = default;

QString NetworkImageCache::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/network_images");
}

NetworkImageCache::Lookup NetworkImageCache::fetch(const QString &url)
{
    if (const QImage *image = m_memory.object(url))
        return {Status::Ready, *image};
    if (QUrl(url).host().isEmpty())
        return {Status::Failed, {}};
    if (!m_pending.contains(url))
        download(url);
    return {Status::Loading, {}};
}

void NetworkImageCache::evictFromMemory(const QString &url)
{
    m_memory.remove(url);
    m_pending.remove(url);
    // An evicted download must not write its old bytes to disk after the eviction.
    if (const QPointer<QNetworkReply> reply = m_inFlight.take(url))
        reply->abort();
}

bool NetworkImageCache::evictFromDisk(const QString &url)
{
    return m_disk->remove(QUrl(url));
}

void NetworkImageCache::evict(const QString &url)
{
    evictFromMemory(url);
    evictFromDisk(url);
}

void NetworkImageCache::download(const QString &url)
{
    const quint64 ticket = ++m_lastTicket;
    m_pending.insert(url, ticket);
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = m_network->get(request);
    m_inFlight.insert(url, reply);
    connect(reply, &QNetworkReply::finished, this, Zone::wrap([this, reply, url, ticket] {
                reply->deleteLater();
                if (m_inFlight.value(url) == reply)
                    m_inFlight.remove(url);
                if (reply->error() != QNetworkReply::NoError) {
                    finish(url, ticket, {{}, reply->errorString()});
                    return;
                }
                if (!reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool())
                    keepOnDisk(reply->url());
                decodeAndFinish(url, ticket, reply->readAll());
            }));
}

void NetworkImageCache::keepOnDisk(const QUrl &url)
{
    QNetworkCacheMetaData entry = m_disk->metaData(url);
    if (!entry.isValid())
        return;
    entry.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(KeptOnDiskDays));
    m_disk->updateMetaData(entry);
}

NetworkImageCache::Decoded NetworkImageCache::decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > largestSide || size.height() > largestSide))
        reader.setScaledSize(size.scaled(largestSide, largestSide, Qt::KeepAspectRatio));
    Decoded decoded{reader.read(), {}};
    if (decoded.image.isNull())
        decoded.error = reader.errorString();
    return decoded;
}

void NetworkImageCache::decodeAndFinish(const QString &url, quint64 ticket, const QByteArray &bytes)
{
    if (bytes.size() < decodeOnWorkerFrom) {
        finish(url, ticket, decode(bytes));
        return;
    }
    // The worker touches no object; the watcher goes with this cache, dropping a late result.
    auto *watcher = new QFutureWatcher<Decoded>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, Zone::wrap([this, watcher, url, ticket] {
                watcher->deleteLater();
                finish(url, ticket, watcher->result());
            }));
    watcher->setFuture(QtConcurrent::run(&NetworkImageCache::decode, bytes));
}

void NetworkImageCache::finish(const QString &url, quint64 ticket, const Decoded &decoded)
{
    if (m_pending.value(url) != ticket)
        return;
    m_pending.remove(url);
    if (decoded.image.isNull()) {
        AppLogger::error(ImagesLogTag, QStringLiteral("Could not load the picture: ") + url, decoded.error);
        Q_EMIT failed(url);
        return;
    }
    m_memory.insert(url, new QImage(decoded.image), qMax<qsizetype>(1, decoded.image.sizeInBytes() / 1024));
    Q_EMIT loaded(url);
}

#include "moc_NetworkImageCache.cpp"
