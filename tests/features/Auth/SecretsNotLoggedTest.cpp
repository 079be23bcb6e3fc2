/*
 * Drives the sign-in through failures and a success, with the log file and the console captured,
 * then searches both for PINs, keys and the session token. Logging and capture start before the
 * first call, so that nothing said on the way is missed.
 */
#include "ClientFixture.h"
#include "core/session/UserSession.h"

#include "ApiEnvelope.h"
#include "StderrCapture.h"
#include "TestDeployment.h"
#include "TestUtils.h"
#include "core/CCommon.h"
#include "core/logging/AppLogger.h"
#include "features/Auth/Data/LoginAuthFacade.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SecretsNotLoggedTest : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }
};

TEST_F(SecretsNotLoggedTest, LogAndConsoleHoldNoPinSecretOrToken)
{
    AppLogger::init(TestUtils::homeDir());
    StderrCapture console;
    LoginAuthFacade facade;

    // A wrong PIN, a sign-in whose reply cannot be completed and a failing call give the log something to
    // say; then a good sign-in and sign-out.
    TestUtils::await(facade.authenticatelogin(QStringLiteral("7"), QStringLiteral("4321")));
    sim.setFault(RightsRoute, GatewaySim::Fault::forcedReply(ApiEnvelope::make(1, "OK", "", "not json")));
    TestUtils::await(facade.authenticatelogin(QStringLiteral("7"), QStringLiteral("1234")));
    sim.setFault(CheckRoute, GatewaySim::Fault::status(500, "check failed"));
    EXPECT_FALSE(TestUtils::await(facade.apiConnectionCheck(sim.url().toString())).reachable());
    // Without this the good sign-in would meet the broken rights reply again.
    sim.clearFaults();
    const ApiResult signedIn =
        TestUtils::await(facade.authenticatelogin(QStringLiteral("7"), QStringLiteral("1234")));
    ASSERT_EQ(signedIn.BHGResposneBase.Status, 1);
    // Copied while somebody is signed in, because the sign-out follows.
    const QString token = UserSession::current().user()->SessionToken;
    EXPECT_EQ(TestUtils::await(facade.logOut(QString(), session().user())).Status, 1);

    // The PINs are searched for in quotes, as JSON text holds them; four bare digits could turn up
    // by chance in a time or a port.
    QStringList secrets{token,
                        TestDeployment::AesKey,
                        TestDeployment::AesIvSeed,
                        QStringLiteral("7:1234:7"),
                        QStringLiteral("7:4321:7"),
                        QStringLiteral("\"1234\""),
                        QStringLiteral("\"4321\"")};
    // What was sent as "Pin" counts as secret too, not just the PIN as typed.
    for (const Json &login : bodiesOf(LoginRoute))
        secrets << JsonUtil::readText(login, "Pin");

    QFile logFile(AppLogger::filePath());
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    const QString stderrText = QString::fromUtf8(console.text());
    // Shows that the log was being written: an empty one would pass every search below.
    EXPECT_TRUE(log.contains(QStringLiteral("[Auth]"))) << "the failed completion is logged:\n"
                                                        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("HTTP 500"))) << log.toStdString();
    for (const QString &secret : secrets) {
        // Three characters tell which secret was found without printing it whole in the test
        // output.
        SCOPED_TRACE(secret.left(3).toStdString());
        EXPECT_FALSE(log.contains(secret));
        EXPECT_FALSE(stderrText.contains(secret));
    }
}

} // namespace
