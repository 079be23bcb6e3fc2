#pragma once

// A signed-out client of its own run, wired to the gateway stand-in over HTTPS: a fresh ProviderContainer
// (a new run: nothing to reset by hand), the box store with the application's boxes, a fresh deployment key
// shared with the stand-in, known device facts, and feedback that records what the user would see. The
// stand-in's address is stored as the server only when a test asks (storeServer).

#include "GatewaySimServer.h"
#include "RecordingFeedback.h"
#include "core/session/UserSession.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/state/ProviderContainer.h"

#include <QList>

#include <gtest/gtest.h>

class ClientFixture : public ::testing::Test {
public:
    static inline const QString DeviceInfo = QStringLiteral(
        R"({"platform":"Linux","computerName":"bench","numberOfCores":8,"systemMemoryInMegabytes":16000})");
    static inline const QString IpAddress = QStringLiteral("10.1.2.3");
    static inline const QString LoginRoute = QStringLiteral("/Authenticate/Login/");
    static inline const QString RightsRoute = QStringLiteral("/Authenticate/ProfileMenuAccess/");
    static inline const QString LogoutRoute = QStringLiteral("/Authenticate/Logout");
    static inline const QString CheckRoute = QStringLiteral("/Authenticate/ConnectionCheck");

protected:
    ClientFixture();
    ~ClientFixture() override;

    UserSession &session() { return container.read(userSessionProvider); }

    // Stores the server address and API path as a finished server setup leaves them.
    void storeEndpoint(const QString &address, const QString &path = GatewaySim::DefaultApiPath);
    void storeServer() { storeEndpoint(sim.address()); }
    // The stored idle time-out (seconds).
    void storeIdleTimeout(int seconds);

    // The bodies the stand-in received on `route`, parsed, in order.
    QList<Json> bodiesOf(const QString &route) const;
    // How many requests the stand-in received on `route`.
    int requestsTo(const QString &route) const;
    // The menu-rights box as it is now, in key order.
    QList<std::pair<quint32, QVariant>> storedRights() const;

    BoxStore boxes;
    ProviderContainer container;
    GatewaySimServer sim;
    RecordingFeedback feedback;
};
