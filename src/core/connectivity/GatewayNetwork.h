#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QElapsedTimer>
#include <QList>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// The run's HTTP client for the gateway: its connections stay open between calls (and TLS sessions are
// resumed), so a call soon after another costs one round trip instead of three. A connection the server may
// have closed is not used for a new call: after an exchange that failed on the way (a server that ends a cut
// reply with close_notify and keeps TCP open leaves its connection taken for good), and once one of the
// client's connections may have idled longer than the idle limit, whatever else is in flight, new calls go
// through a fresh client, and the old one closes its connections when its calls in flight have ended. A call
// still in flight when the run ends keeps its client alive until it finishes, as a client of its own would
// have.
class GatewayNetwork : public ProviderState {
    Q_OBJECT
public:
    // Servers drop idle connections after a few seconds, some with a close_notify that Qt does not see
    // until TCP closes; a call sent on such a connection is lost.
    static constexpr std::chrono::milliseconds defaultIdleLimit = std::chrono::seconds(1);

    explicit GatewayNetwork(std::chrono::milliseconds idleLimit = defaultIdleLimit);
    ~GatewayNetwork() override;

    // The client for a new call.
    QNetworkAccessManager &manager();
    // The exchange of `reply` ended; `failedOnTheWay` when it got no whole reply (cut, dropped, timed out).
    void exchangeEnded(const QNetworkReply &reply, bool failedOnTheWay);

signals:
    // Every reply of every client it made, when it finishes.
    void finished(QNetworkReply *reply);
    // An exchange got its whole reply: the server is reachable.
    void answered();

private:
    void renew();

    std::chrono::milliseconds m_idleLimit;
    QNetworkAccessManager *m_manager = nullptr;
    QElapsedTimer m_clock;
    // When each idle connection of the current client went idle, oldest first. Qt does not say which idle
    // connection a new call takes, so a new call is counted as taking the newest: the oldest stays counted.
    QList<qint64> m_idleSince;
};

extern const Provider<GatewayNetwork> gatewayNetworkProvider;
