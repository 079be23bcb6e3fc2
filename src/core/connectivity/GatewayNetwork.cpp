#include "GatewayNetwork.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

const Provider<GatewayNetwork> gatewayNetworkProvider{
    "gatewayNetwork", [](ProviderContainer &) { return std::make_unique<GatewayNetwork>(); },
    ProviderLifetime::KeepAlive};

namespace {

QList<QNetworkReply *> unfinishedReplies(const QNetworkAccessManager &manager)
{
    QList<QNetworkReply *> replies = manager.findChildren<QNetworkReply *>();
    replies.removeIf([](QNetworkReply *reply) { return reply->isFinished(); });
    return replies;
}

// Deletes the client, and with it its connections, once its replies have finished: deleting it sooner
// would delete an unfinished reply without a `finished`, and the call awaiting it would never end. Until
// then the application owns it: a client still alive at exit would keep its HTTP thread closing sockets
// while the TLS back-end's statics are destroyed. `later`: not while the reply that ended an exchange is
// still emitting.
void retire(QNetworkAccessManager *manager, bool later)
{
    const QList<QNetworkReply *> unfinished = unfinishedReplies(*manager);
    if (unfinished.isEmpty() && !later) {
        delete manager;
        return;
    }
    manager->setParent(QCoreApplication::instance());
    const auto deleteWhenDone = [manager] {
        if (unfinishedReplies(*manager).isEmpty())
            manager->deleteLater();
    };
    // Connected after the awaiting call's own resumption, so the call has read its reply by then.
    for (QNetworkReply *reply : unfinished)
        QObject::connect(reply, &QNetworkReply::finished, manager, deleteWhenDone);
    deleteWhenDone();
}

} // namespace

GatewayNetwork::GatewayNetwork(std::chrono::milliseconds idleLimit) : m_idleLimit(idleLimit)
{
    m_clock.start();
    renew();
}

GatewayNetwork::~GatewayNetwork()
{
    retire(m_manager, false);
}

QNetworkAccessManager &GatewayNetwork::manager()
{
    if (!m_idleSince.isEmpty() && m_clock.elapsed() - m_idleSince.first() >= m_idleLimit.count())
        renew();
    else if (!m_idleSince.isEmpty())
        m_idleSince.removeLast();
    return *m_manager;
}

void GatewayNetwork::exchangeEnded(const QNetworkReply &reply, bool failedOnTheWay)
{
    if (!failedOnTheWay)
        Q_EMIT answered();
    if (reply.manager() != m_manager)
        return;
    if (failedOnTheWay)
        renew();
    else
        m_idleSince.append(m_clock.elapsed());
}

void GatewayNetwork::renew()
{
    if (m_manager)
        retire(m_manager, true);
    m_manager = new QNetworkAccessManager;
    m_idleSince.clear();
    connect(m_manager, &QNetworkAccessManager::finished, this, &GatewayNetwork::finished);
}

#include "moc_GatewayNetwork.cpp"
