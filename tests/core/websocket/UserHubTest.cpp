// The user hub component's state against the stand-in's hub: the announcement of the signed-in user, the
// notices in its own message log, reconnection, and the quiet cases (no host, a failed start).

#include "core/websocket/UserHub.h"
#include "ClientFixture.h"
#include "StderrCapture.h"
#include "TestUtils.h"
#include "core/logging/AppLogNotifier.h"
#include "core/settings/DeploymentSettings.h"
#include "core/websocket/UserHubSettings.h"

#include <QSettings>
#include <QTest>

using namespace std::chrono_literals;
using TestUtils::waitUntil;

namespace {

const QString Connected = QStringLiteral("✅ Successfully connected to hub!");
const QString Reconnecting = QStringLiteral("🔄 Reconnecting...");
const QString Reconnected = QStringLiteral("✅ Reconnected!");
const QString Closed = QStringLiteral("❌ Connection closed");

class UserHubTest : public ClientFixture {
protected:
    UserHubTest()
    {
        sim.hub().setKeepAliveInterval(0ms);
        UserHubSettings &settings = container.read(userHubSettingsProvider);
        settings.hubHost = [this] { return sim.address(); };
        settings.startDelay = 10ms;
        // Four delays allow four attempts after a lost connection, with 120 ms of waiting in all;
        // the test that runs out of attempts counts on this number.
        settings.connection.reconnectDelays = {0ms, 20ms, 40ms, 60ms};
        session().setUser(
            UserInfoModel{.ID = 42, .FirstName = QStringLiteral("Ada"), .LastName = QStringLiteral("Moss")});
    }

    // Returns once the connection is up and both texts of the hub's answer are logged, so a test
    // starts from a settled log of two messages. The wait is checked with EXPECT_TRUE because
    // ASSERT_TRUE cannot stand in a function that returns a value.
    std::unique_ptr<UserHub> connectedHub()
    {
        auto hub = std::make_unique<UserHub>();
        hub->appear();
        EXPECT_TRUE(waitUntil([&] { return hub->isConnected() && hub->messages().size() == 2; }));
        return hub;
    }

    // Built from the user set in the constructor: first and last name joined and marked (mobile),
    // the ID 42 as text, then the number 2.
    const HubJson announcement = HubJson::array({"Ada Moss (mobile)", "42", 2});
};

TEST_F(UserHubTest, AnnouncesTheSignedInUserAndLogsTheHubsAnswerInItsOwnLog)
{
    const auto appLogBefore = TestUtils::runLog().state().size();
    auto hub = connectedHub();
    EXPECT_EQ(sim.hub().invocationsOf(UserHub::ConnectMethod), QList<HubJson>{announcement});
    EXPECT_EQ(hub->messages(), (QStringList{Connected, QStringLiteral("📊 Connected users: 1")}));
    EXPECT_EQ(TestUtils::runLog().state().size(), appLogBefore);
}

TEST_F(UserHubTest, ServerCallsAppendTheirTextsWhenTheyHaveTheirArguments)
{
    auto hub = connectedHub();
    struct Case {
        const char *record;
        QStringList appended;
    };
    // A call without the arguments it needs adds nothing, but onConnected with one argument still
    // adds its first text and leaves out the count. Arguments that are not text are written as
    // JSON, so 7 and an object give 7: {"a":1}.
    const QList<Case> cases = {
        {R"({"type":1,"target":"ReceiveMessage","arguments":["Ann","shift starts"]})", {"Ann: shift starts"}},
        {R"({"type":1,"target":"ReceiveMessage","arguments":["Ann"]})", {}},
        {R"({"type":1,"target":"ReceiveMessage","arguments":[7,{"a":1}]})", {R"(7: {"a":1})"}},
        {R"({"type":1,"target":"onConnected","arguments":["c9",5]})", {Connected, "📊 Connected users: 5"}},
        {R"({"type":1,"target":"onConnected","arguments":["c9"]})", {Connected}},
        {R"({"type":1,"target":"onConnected","arguments":[]})", {}},
        {R"j({"type":1,"target":"onNewUserConnected","arguments":["c3","Bo Li (mobile)"]})j",
         {"👤 New user connected: Bo Li (mobile)"}},
        {R"({"type":1,"target":"onNewUserConnected","arguments":["c3"]})", {}},
        {R"({"type":1,"target":"onUserDisconnected","arguments":["c3","Bo Li"]})", {}},
    };
    QStringList expected = hub->messages();
    for (const Case &c : cases) {
        sim.hub().sendToAll(QByteArray(c.record) + '\x1e');
        expected += c.appended;
    }
    // This last call surely adds a line, so it marks the end: messages on one connection arrive in
    // order, and the quiet calls sent before it have arrived by then. The separator has its own
    // literal because a raw string would take \x1e as four characters.
    sim.hub().sendToAll(R"({"type":1,"target":"ReceiveMessage","arguments":["end","."]})"
                        "\x1e");
    expected += QStringLiteral("end: .");
    ASSERT_TRUE(waitUntil([&] { return hub->messages().size() == expected.size(); }));
    EXPECT_EQ(hub->messages(), expected);
}

TEST_F(UserHubTest, ALostConnectionReconnectsAndAnnouncesAgainThenGivesUp)
{
    auto hub = connectedHub();
    sim.hub().dropAll();
    // connectedHub() already caused the first announcement, so a count of 2 means the hub
    // announced itself again on the new connection.
    ASSERT_TRUE(waitUntil([&] { return sim.hub().invocationsOf(UserHub::ConnectMethod).size() == 2; }));
    EXPECT_EQ(sim.hub().invocationsOf(UserHub::ConnectMethod).last(), announcement);
    EXPECT_TRUE(hub->messages().contains(Reconnecting));
    EXPECT_TRUE(hub->messages().contains(Reconnected));
    EXPECT_LT(hub->messages().indexOf(Reconnecting), hub->messages().indexOf(Reconnected));
    EXPECT_TRUE(hub->isConnected());

    const int negotiations = sim.hub().negotiations();
    // Refusing must be on before the drop, since the first retry comes after 0 ms and could
    // otherwise get through.
    sim.hub().setRefusing(true);
    sim.hub().dropAll();
    ASSERT_TRUE(waitUntil([&] { return hub->messages().endsWith(Closed); }));
    EXPECT_FALSE(hub->isConnected());
    EXPECT_EQ(sim.hub().negotiations(), negotiations + 4);
    // 150 ms is longer than the longest delay of 60 ms, so a fifth attempt would show up here.
    QTest::qWait(150);
    EXPECT_EQ(sim.hub().negotiations(), negotiations + 4);
}

TEST_F(UserHubTest, WithoutAHubHostNothingConnects)
{
    container.read(userHubSettingsProvider).hubHost = [] { return QString(); };
    UserHub hub;
    EXPECT_EQ(hub.connection(), nullptr);
    hub.appear();
    QTest::qWait(100);
    EXPECT_EQ(sim.hub().negotiations(), 0);
    EXPECT_TRUE(hub.messages().isEmpty());
    EXPECT_TRUE(feedback.shown.isEmpty());
}

TEST_F(UserHubTest, TheHubHostComesFromTheDeploymentSettings)
{
    UserHubSettings defaults;
    EXPECT_EQ(defaults.hubHost(), QString());
    EXPECT_EQ(defaults.startDelay, 500ms);
    EXPECT_EQ(defaults.connection.negotiateTimeout, 2000ms);
    EXPECT_EQ(defaults.connection.reconnectDelays, (QList<std::chrono::milliseconds>{0ms, 2s, 10s, 30s}));
    EXPECT_EQ(defaults.connection.keepAliveInterval, 15s);
    EXPECT_EQ(defaults.connection.serverTimeout, 30s);
    {
        // The block ends the life of the QSettings object, whose destructor writes the value to
        // the file before hubHost() reads it.
        QSettings file(DeploymentSettings::filePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Hub/Host"), QStringLiteral(" hub.plant.example:8443 "));
    }
    // The same object gave an empty host before, so the host is looked up at the call and not kept
    // from construction. The spaces around it are trimmed.
    EXPECT_EQ(defaults.hubHost(), QStringLiteral("hub.plant.example:8443"));
}

TEST_F(UserHubTest, AFailedFirstStartStaysQuietAndIsNotRetried)
{
    sim.hub().setRefusing(true);
    UserHub hub;
    hub.appear();
    ASSERT_TRUE(waitUntil([&] { return sim.hub().negotiations() == 1; }));
    // Appearing again after the failure must not start another attempt, so the count stays at 1
    // through the wait.
    hub.appear();
    QTest::qWait(150);
    EXPECT_EQ(sim.hub().negotiations(), 1);
    EXPECT_FALSE(hub.isConnected());
    EXPECT_TRUE(hub.messages().isEmpty());
    EXPECT_TRUE(feedback.shown.isEmpty());
}

TEST_F(UserHubTest, AFailedAnnouncementWritesOneConsoleLine)
{
    StderrCapture console;
    // The hub goes away as soon as the first announcement arrives, before its completion.
    bool dropped = false;
    QObject::connect(&sim.hub(), &SimHub::messageReceived, &sim.hub(), [&](const HubJson &message) {
        // std::exchange returns the old value and sets the flag, and it is reached only for an
        // announcement. So the first announcement drops the connection and the one after the
        // reconnect goes through.
        if (HubMessage::text(message, "target") == UserHub::ConnectMethod && !std::exchange(dropped, true))
            sim.hub().dropAll();
    });
    UserHub hub;
    hub.appear();
    ASSERT_TRUE(
        waitUntil([&] { return hub.messages().contains(Reconnected) && hub.messages().size() >= 4; }));
    ASSERT_TRUE(waitUntil([&] { return console.text().contains("Connect invoke failed"); }));
    EXPECT_EQ(console.text().count("❌ Connect invoke failed: "), 1);
    EXPECT_EQ(sim.hub().invocationsOf(UserHub::ConnectMethod).size(), 2);
}

TEST_F(UserHubTest, GoingAwayStopsTheConnection)
{
    auto hub = connectedHub();
    ASSERT_EQ(sim.hub().connectedClients(), 1);
    hub.reset();
    EXPECT_TRUE(waitUntil([&] { return sim.hub().connectedClients() == 0; }));
    // The Close message shows that the hub said goodbye on the protocol level, which a client
    // count of 0 cannot tell.
    EXPECT_EQ(sim.hub().countOf(HubMessage::Type::Close), 1);
}

} // namespace
