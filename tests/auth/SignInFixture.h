#pragma once

// A signed-out client wired to the gateway stand-in over HTTPS: the box store with the application's
// boxes, the stand-in's address stored as the server, a fresh deployment key shared with the stand-in,
// and known device facts.

#include "GatewaySimServer.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/state/ProviderContainer.h"

#include <QList>

#include <gtest/gtest.h>

class SignInFixture : public ::testing::Test {
public:
    static inline const QString DeviceInfo = QStringLiteral(
        R"({"platform":"Linux","computerName":"bench","numberOfCores":8,"systemMemoryInMegabytes":16000})");
    static inline const QString IpAddress = QStringLiteral("10.1.2.3");
    static inline const QString LoginRoute = QStringLiteral("/Authenticate/Login/");
    static inline const QString RightsRoute = QStringLiteral("/Authenticate/ProfileMenuAccess/");
    static inline const QString LogoutRoute = QStringLiteral("/Authenticate/Logout");
    static inline const QString CheckRoute = QStringLiteral("/Authenticate/ConnectionCheck");

protected:
    SignInFixture();
    ~SignInFixture() override;

    // The bodies the stand-in received on `route`, parsed, in order.
    QList<Json> bodiesOf(const QString &route) const;
    // The menu-rights box as it is now, in key order.
    QList<std::pair<quint32, QVariant>> storedRights() const;
    // The stored idle time-out (seconds).
    void storeIdleTimeout(int seconds);

    ProviderContainer container;
    GatewaySimServer sim;
    BoxStore store;
};
