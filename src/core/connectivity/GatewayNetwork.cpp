#include "GatewayNetwork.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

const Provider<GatewayNetwork> gatewayNetworkProvider{
    "gatewayNetwork", [](ProviderContainer &) { return std::make_unique<GatewayNetwork>(); },
    ProviderLifetime::KeepAlive};

GatewayNetwork::GatewayNetwork() : m_manager(new QNetworkAccessManager) {}

GatewayNetwork::~GatewayNetwork()
{
    // Deleting the client would delete its unfinished replies without a `finished`, and the calls awaiting
    // them would never end.
    auto unfinished = [manager = m_manager] {
        const QList<QNetworkReply *> replies = manager->findChildren<QNetworkReply *>();
        return std::count_if(replies.begin(), replies.end(), [](QNetworkReply *r) { return !r->isFinished(); });
    };
    if (unfinished() == 0) {
        delete m_manager;
        return;
    }
    // Until then the application owns it: a client still alive at exit would keep its HTTP thread closing
    // sockets while the TLS back-end's statics are destroyed.
    m_manager->setParent(QCoreApplication::instance());
    for (QNetworkReply *reply : m_manager->findChildren<QNetworkReply *>()) {
        // Connected after the awaiting call's own resumption, so the call has read its reply by then.
        connect(reply, &QNetworkReply::finished, m_manager, [manager = m_manager, unfinished] {
            if (unfinished() == 0)
                manager->deleteLater();
        });
    }
}

#include "moc_GatewayNetwork.cpp"
