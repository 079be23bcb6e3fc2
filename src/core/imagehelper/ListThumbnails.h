#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <functional>

class NetworkImageCache;

// The thumbnails of a list model's rows, from the run's picture cache: what a row's picture is (none,
// loading, ready, failed) and the picture itself, and a call back whenever a URL's picture arrives or
// fails, so the model repaints the rows that show it. A failure is remembered until the URL loads.
class ListThumbnails : public QObject {
public:
    enum class Status { None, Loading, Ready, Failed };

    // Without a cache no picture is fetched.
    ListThumbnails(NetworkImageCache *cache, std::function<void(const QString &url)> changed,
                   QObject *parent);

    // Status (as int) for `statusRole`, the picture (or nothing yet) for Qt::DecorationRole.
    QVariant data(const QString &url, int role, int statusRole) const;

private:
    QPointer<NetworkImageCache> m_cache;
    QSet<QString> m_failed;
};
