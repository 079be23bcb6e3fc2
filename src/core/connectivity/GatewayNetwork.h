#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

class QNetworkAccessManager;

// The run's one HTTP client for the gateway: its connections stay open between calls (and TLS sessions are
// resumed), so a call after the first costs one round trip instead of three. A call still in flight when the
// run ends keeps the client alive until it finishes, as a client of its own would have.
class GatewayNetwork : public ProviderState {
    Q_OBJECT
public:
    GatewayNetwork();
    ~GatewayNetwork() override;

    QNetworkAccessManager &manager() { return *m_manager; }

private:
    QNetworkAccessManager *m_manager;
};

extern const Provider<GatewayNetwork> gatewayNetworkProvider;
