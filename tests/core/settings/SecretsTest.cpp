/*
 * Sends sign-in, rights and sign-out requests through the gateway transport to a local simulated
 * server, and checks what the logger and stderr kept of them. The helpers build a user row and a
 * login body that contain the PIN and session token, so a dump of either message would show up.
 * Order matters: the logger and the stderr capture start before the first request, and the search
 * comes after the last failure. The session, the deployment files and the zone reporter are shared
 * state that the test changes as it goes.
 */
#include "ApiEnvelope.h"
#include "GatewaySimServer.h"
#include "StderrCapture.h"
#include "TestDeployment.h"
#include "TestUtils.h"
#include "core/session/UserSession.h"

#include "core/CCommon.h"
#include "core/connectivity/GatewayTransport.h"
#include "core/logging/AppLogger.h"
#include "core/settings/DeploymentSettings.h"
#include "lib/zone/Zone.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString Pin = QStringLiteral("7391");
const QString SessionToken = QStringLiteral("5b0e7c1a-session-9f2d");

// Gives an empty string when the file cannot be opened. The search for expected messages at the
// end of the test turns that into a failure.
QString readLog()
{
    QFile file(AppLogger::filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Json signedInUser()
{
    return Json{{"ID", 42},
                {"EmployeeID", "42"},
                {"FirstName", "Ana"},
                {"LastName", "Kovač"},
                {"Pin", JsonUtil::toStd(Pin)},
                {"ProfileCode", "EQM_TECH"},
                {"SessionToken", JsonUtil::toStd(SessionToken)}};
}

Json loginBody()
{
    // The PIN travels encrypted, joined by colons with the login ID on both sides of it.
    return Json{
        {"LoginID", "42"},
        {"Pin", JsonUtil::toStd(CCommon::encrypt(QStringLiteral("42:") + Pin + QStringLiteral(":42")))},
        {"IPAddress", ""},
        {"BrowserInfo", ""},
        {"Channel", "DURevere"},
        {"DeviceInfo", "{}"}};
}

} // namespace

// Signs in and out against the stand-in, with every kind of failure on the way, then searches the log
// file and stderr for each secret.
TEST(SecretsTest, NoSecretReachesTheLogOrTheConsole)
{
    // Comes first because encrypting the PIN depends on the deployment's key, as the broken key
    // further down shows.
    TestDeployment::install();
    AppLogger::init(TestUtils::homeDir() + QStringLiteral("/data"));
    AppLogger::installZoneReporter();
    StderrCapture console;
    // With the sample handlers off, the replies come from the routes registered below.
    GatewaySimServer sim{{.sampleHandlers = false}};
    const QString login = sim.url(QStringLiteral("/Authenticate/Login/")).toString();
    const QString rights = sim.url(QStringLiteral("/Authenticate/ProfileMenuAccess/")).toString();
    const QString logout = sim.url(QStringLiteral("/Authenticate/Logout")).toString();
    sim.registerRoute(QStringLiteral("/Authenticate/Login/"),
                      [](const Json &) { return ApiEnvelope::rows(Json::array({signedInUser()})); });
    sim.registerRoute(QStringLiteral("/Authenticate/ProfileMenuAccess/"), [](const Json &) {
        return ApiEnvelope::encryptedRows(
            Json::parse(R"([{"ProfileCode":"EQM_TECH","MenuCode":"EQM_EM_LOCATION_MANAGE","hasView":1}])"));
    });

    // A reply holding the session token that cannot be read, then one whose types are wrong.
    sim.setFault(QStringLiteral("/Authenticate/Login/"), GatewaySim::Fault::malformed());
    EXPECT_EQ(TestUtils::await(GatewayTransport::postJson(loginBody(), login)).BHGResposneBase.Code,
              QStringLiteral("NET-999"));
    Json wrongTypes = ApiEnvelope::rows(Json::array({signedInUser()}));
    // The reply is still valid JSON with the token inside, but a text where another type is
    // expected makes it fail after parsing. The caller sees the same NET-999 as for malformed
    // text.
    wrongTypes["apiScalarresponse"] = "0";
    sim.setFault(QStringLiteral("/Authenticate/Login/"), GatewaySim::Fault::forcedReply(wrongTypes));
    EXPECT_EQ(TestUtils::await(GatewayTransport::postJson(loginBody(), login)).BHGResposneBase.Code,
              QStringLiteral("NET-999"));

    // The accepted sign-in: the user with the session token goes into the slot; the rights come encrypted.
    sim.clearFaults();
    const ApiResult accepted = TestUtils::await(GatewayTransport::postJson(loginBody(), login));
    // Stops the test here on a refusal, since the next line takes the first row of the reply.
    ASSERT_EQ(accepted.BHGResposneBase.Status, 1);
    // The response field is itself JSON text holding an array, so it is parsed again before the
    // user is taken from row 0.
    UserSession::current().setUser(UserInfoModel::fromJson(JsonUtil::parse(accepted.apiResponse).at(0)));
    const ApiResult rightsReply = TestUtils::await(GatewayTransport::postJson(Json{{"LoginID", 42}}, rights));
    ASSERT_TRUE(rightsReply.IsAPIResponseEncrypted);
    EXPECT_TRUE(CCommon::decrypt(rightsReply.apiResponseText()).contains(QStringLiteral("EQM_EM_LOCATION_MANAGE")));
    // Text that cannot be decoded gives an empty result, not an exception, unlike encrypting with
    // a bad key below.
    EXPECT_EQ(CCommon::decrypt(QStringLiteral("not base64")), QString());

    // Sign-out carries the token; the server fails, then is too slow.
    const Json logoutBody{{"SessionToken", JsonUtil::toStd(UserSession::current().user()->SessionToken)},
                          {"Remarks", ""},
                          {"LoginID", 42}};
    sim.setFault(QStringLiteral("/Authenticate/Logout"), GatewaySim::Fault::status(500, "Internal error"));
    EXPECT_EQ(TestUtils::await(GatewayTransport::postJson(logoutBody, logout)).BHGResposneBase.Code,
              QStringLiteral("HTTP-500"));
    sim.setFault(QStringLiteral("/Authenticate/Logout"), GatewaySim::Fault::delay(5000));
    // The client waits 100 ms for a reply held back 5000 ms, so its own timeout ends the request
    // and gives NET-408.
    EXPECT_EQ(TestUtils::await(GatewayTransport::postJson(logoutBody, logout, 100ms)).BHGResposneBase.Code,
              QStringLiteral("NET-408"));
    // The session object is reached through current() and outlives this test, so the user is taken
    // out again.
    UserSession::current().setUser(std::nullopt);

    // A broken key file and an escaped error.
    TestDeployment::install(TestDeployment::AesKey, QStringLiteral("MDTsCyW1Iek5ODTdD9MlKuf="));
    // Encryption worked with the earlier key and must fail now, so a changed key has to be noticed
    // within the same run. The broken key is also among the texts searched for, in case the error
    // quotes it.
    EXPECT_THROW(CCommon::encrypt(QStringLiteral("42:") + Pin + QStringLiteral(":42")),
                 DeploymentSettings::Error);
    // The guard hands the escaped exception to the reporter installed above, whose output is
    // expected on stderr.
    Zone::guard([] { throw std::runtime_error("sign-in screen failed"); });
    Zone::setReporter({});

    // The URLs hold the stand-in's port, whose digits could look like a PIN.
    QString logText = readLog().replace(sim.address(), QStringLiteral("<sim>"));
    QString consoleText = QString::fromUtf8(console.text()).replace(sim.address(), QStringLiteral("<sim>"));
    // An empty log would contain no secret either. These four checks make sure the failures were
    // really recorded before their absence of secrets means anything.
    ASSERT_TRUE(logText.contains(QStringLiteral("Request failed: https://<sim>")));
    ASSERT_TRUE(logText.contains(QStringLiteral("Timeout: https://<sim>")));
    ASSERT_TRUE(logText.contains(QStringLiteral("[AES]")));
    ASSERT_TRUE(consoleText.contains(QStringLiteral("sign-in screen failed")));
    for (const QString &secret : {Pin, SessionToken, TestDeployment::AesKey, TestDeployment::AesIvSeed,
                                  QStringLiteral("MDTsCyW1Iek5ODTdD9MlKuf="),
                                  QStringLiteral("0123456789abcdef"), QStringLiteral("tarnel-iv-seed")}) {
        EXPECT_FALSE(logText.contains(secret)) << qPrintable(secret) << " in the log:\n"
                                               << qPrintable(logText);
        EXPECT_FALSE(consoleText.contains(secret)) << qPrintable(secret) << " on stderr:\n"
                                                   << qPrintable(consoleText);
    }
}
