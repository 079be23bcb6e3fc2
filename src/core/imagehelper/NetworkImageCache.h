#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;
class QUrl;

// The pictures that records point to by URL, for the whole run: downloaded by GET into an on-disk cache
// keyed by the URL (later loads take the disk copy without asking the server), decoded pictures kept in
// memory. Each URL is downloaded once at a time however many views ask for it.
class NetworkImageCache : public ProviderState {
    Q_OBJECT
public:
    enum class Status { Loading, Ready, Failed };
    struct Lookup {
        Status status = Status::Loading;
        QImage image; // set when Ready
    };

    explicit NetworkImageCache(const QString &directory);
    ~NetworkImageCache() override;

    // The folder of the run's disk cache (in the application's cache location).
    static QString defaultDirectory();

    // The picture when it is in memory. Otherwise a load starts (unless one is under way) and `loaded` or
    // `failed` tells its end; a failure is not remembered, so the next fetch tries again. A URL without a
    // host fails at once, with no download.
    Lookup fetch(const QString &url);

    // Drops the decoded picture; a download under way for it no longer counts.
    void evictFromMemory(const QString &url);
    // Drops the downloaded copy; true when there was one.
    bool evictFromDisk(const QString &url);
    // Both, so that the next fetch downloads the picture again.
    void evict(const QString &url);

Q_SIGNALS:
    void loaded(const QString &url);
    void failed(const QString &url);

private:
    struct Decoded {
        QImage image;
        QString error;
    };
    static Decoded decode(const QByteArray &bytes);
    void download(const QString &url);
    void keepOnDisk(const QUrl &url);
    void decodeAndFinish(const QString &url, quint64 ticket, const QByteArray &bytes);
    void finish(const QString &url, quint64 ticket, const Decoded &decoded);

    QNetworkAccessManager *m_network;
    QNetworkDiskCache *m_disk;
    QCache<QString, QImage> m_memory;
    // The download under way per URL, by ticket: an evicted URL's old download is ignored when it ends.
    QHash<QString, quint64> m_pending;
    QHash<QString, QPointer<QNetworkReply>> m_inFlight;
    quint64 m_lastTicket = 0;
};

extern const Provider<NetworkImageCache> networkImageCacheProvider;
