// The hub client against the stand-in's hub over real TLS on 127.0.0.1: negotiation, handshake,
// invocations, keep-alive, time-outs, reconnection and malformed input. Waits are injected short.

#include "lib/hubclient/HubConnection.h"
#include "GatewaySimServer.h"
#include "TestUtils.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TestUtils::waitUntil;

namespace {

class HubConnectionTest : public ::testing::Test {
protected:
    // An interval of 0 keeps the hub from pinging, as the silent-server test relies on. A test
    // that needs server pings turns them on itself.
    HubConnectionTest() { sim.hub().setKeepAliveInterval(0ms); }

    QUrl hubUrl() const { return QUrl(QStringLiteral("https://%1%2").arg(sim.address(), SimHub::HubPath)); }

    // The 10 s keep-alive and server time-out are far longer than the waits in these tests, so
    // neither falls due by accident. A test shortens just the one it is about.
    static HubConnection::Options quick()
    {
        HubConnection::Options options;
        options.negotiateTimeout = 2000ms;
        options.handshakeTimeout = 2000ms;
        options.keepAliveInterval = 10s;
        options.serverTimeout = 10s;
        // One entry per attempt: the first retry goes out at once, the fourth is the last. The
        // lost-connection test repeats these numbers and must change with them.
        options.reconnectDelays = {0ms, 60ms, 120ms, 180ms};
        return options;
    }

    // Starts a connection and waits until it is up. The spy is attached before start(), so the
    // signal cannot be missed. A failed wait is recorded but does not end the test: the caller
    // still gets the hub, in whatever state it reached.
    std::unique_ptr<HubConnection> connected(HubConnection::Options options = quick())
    {
        auto hub = std::make_unique<HubConnection>(hubUrl(), std::move(options));
        QSignalSpy started(hub.get(), &HubConnection::started);
        hub->start();
        EXPECT_TRUE(waitUntil([&] { return started.count() == 1; }));
        return hub;
    }

    // The outcome of one invocation, waited for.
    HubConnection::Completion invoke(HubConnection &hub, const QString &target, const HubJson &arguments)
    {
        std::optional<HubConnection::Completion> outcome;
        hub.invoke(target, arguments, [&](const HubConnection::Completion &c) { outcome = c; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        // If the wait ran out, the caller gets a completion with an error text instead of reading
        // an empty optional.
        return outcome.value_or(HubConnection::Completion{{}, QStringLiteral("no completion")});
    }

    // Being a fixture member, the server outlives the connections that tests hold as local
    // variables.
    GatewaySimServer sim{GatewaySimServer::Options{.sampleHandlers = false}};
};

TEST_F(HubConnectionTest, NegotiatesWithTheTokenShakesHandsAndInvokes)
{
    // Built by hand rather than through connected(), so that the handler is registered before the
    // connection starts.
    auto hub = std::make_unique<HubConnection>(hubUrl(), quick());
    QList<HubJson> onConnected;
    hub->on(QStringLiteral("onConnected"), [&](const HubJson &arguments) { onConnected.append(arguments); });
    QSignalSpy started(hub.get(), &HubConnection::started);
    hub->start();
    ASSERT_TRUE(waitUntil([&] { return started.count() == 1; }));
    EXPECT_EQ(hub->state(), HubConnection::State::Connected);
    // The stand-in only lets in the token it issued (which differs from the connection ID).
    EXPECT_EQ(sim.hub().negotiations(), 1);
    EXPECT_EQ(sim.hub().connectedClients(), 1);

    const HubJson arguments = HubJson::array({"Marta Kovac (mobile)", "7", 2});
    const auto completion = invoke(*hub, QStringLiteral("Connect"), arguments);
    EXPECT_TRUE(completion.ok()) << completion.error.toStdString();
    EXPECT_EQ(sim.hub().invocationsOf(QStringLiteral("Connect")), QList<HubJson>{arguments});
    // The invocation's completion and the hub's onConnected message are separate, so having the
    // one does not prove that the other has arrived. The ASSERT guards the index below.
    ASSERT_TRUE(waitUntil([&] { return onConnected.size() == 1; }));
    EXPECT_EQ(onConnected[0], HubJson::array({"conn-1", 1}));

    // A refusal by the hub comes back as the error of that one completion and leaves the
    // connection up.
    const auto refused = invoke(*hub, QStringLiteral("NoSuchMethod"), HubJson::array());
    EXPECT_EQ(refused.error, QStringLiteral("Unknown hub method."));
    EXPECT_EQ(hub->state(), HubConnection::State::Connected);
}

// Letter case is ignored, but the whole name must match: "onConnectedX" may not reach the handler.
// Each message carries its own target as its argument, so the list shows which ones got through.
TEST_F(HubConnectionTest, AHandlerHearsItsMethodWhateverTheLetterCase)
{
    auto hub = connected();
    QStringList heard;
    hub->on(QStringLiteral("onConnected"), [&](const HubJson &arguments) {
        heard.append(QString::fromStdString(arguments[0].get<std::string>()));
    });
    for (const char *target : {"onConnected", "OnConnected", "ONCONNECTED", "onconnected", "onConnectedX"})
        sim.hub().sendToAll(HubMessage::record({{"type", 1}, {"target", target}, {"arguments", {target}}}));
    // Marks the end of the series. Messages are handled in order, so once "last" is heard,
    // "onConnectedX" has already been passed over and its absence means something.
    sim.hub().sendToAll(
        HubMessage::record({{"type", 1}, {"target", "onConnected"}, {"arguments", {"last"}}}));
    ASSERT_TRUE(waitUntil([&] { return heard.endsWith(QStringLiteral("last")); }));
    EXPECT_EQ(heard, (QStringList{"onConnected", "OnConnected", "ONCONNECTED", "onconnected", "last"}));
}

TEST_F(HubConnectionTest, ARedirectIsFollowedWithItsTokenOnTheNegotiationAndTheSocket)
{
    sim.hub().setRedirecting(true);
    // The service lets in only a socket at its own address that carries the token.
    auto hub = connected();
    ASSERT_EQ(hub->state(), HubConnection::State::Connected);
    EXPECT_EQ(sim.hub().connectedClients(), 1);
    EXPECT_TRUE(invoke(*hub, QStringLiteral("Connect"), HubJson::array()).ok());

    // Each attempt starts at the hub's own address without a token, as the first did.
    QSignalSpy reconnected(hub.get(), &HubConnection::reconnected);
    sim.hub().dropAll();
    ASSERT_TRUE(waitUntil([&] { return reconnected.count() == 1; }));
    QList<std::pair<QString, QByteArray>> negotiations;
    // The query is cut off so that the paths compare equal. The list is compared whole, so order
    // and number count: two requests for the first start, then the same two for the reconnection.
    for (const HttpRequest &request : sim.requests())
        negotiations.append({QString::fromUtf8(request.path).section(QLatin1Char('?'), 0, 0),
                             request.header("Authorization")});
    const std::pair<QString, QByteArray> atHub{SimHub::NegotiatePath, QByteArray()};
    const std::pair<QString, QByteArray> atService{SimHub::ServiceNegotiatePath,
                                                   "Bearer " + SimHub::AccessToken};
    EXPECT_EQ(negotiations, (QList<std::pair<QString, QByteArray>>{atHub, atService, atHub, atService}));
}

// The forced reply names the hub's own address every time, so nothing but the client's own bound
// ends the chain.
TEST_F(HubConnectionTest, RedirectsEndAtTheBound)
{
    // The hub sends the client back to itself for ever.
    sim.setFault(SimHub::NegotiatePath,
                 GatewaySim::Fault::forcedReply(
                     {{"url", hubUrl().toString().toStdString()}, {"accessToken", "again"}}));
    HubConnection hub(hubUrl(), quick());
    QSignalSpy failed(&hub, &HubConnection::startFailed);
    hub.start();
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("Negotiate redirection limit exceeded."));
    // The bound counts the first negotiation too: the request that would exceed it is not sent.
    // The token on the last one shows that each redirect was really followed with what it handed
    // out.
    EXPECT_EQ(sim.hub().negotiations(), HubConnection::maxNegotiations);
    EXPECT_EQ(sim.requests().last().header("Authorization"), QByteArray("Bearer again"));
}

// Each row forces one negotiation answer and checks whether the socket is let in. Where the answer
// has two candidates, one is valid and the other is not, so the outcome tells which the client
// used.
TEST_F(HubConnectionTest, TheSocketCarriesTheTokenFromVersionOneAndTheConnectionIdOtherwise)
{
    struct Case {
        const char *name;
        HubJson answer;
        bool connects;
    };
    // The stand-in issues "token-<n>" on the n-th negotiation and accepts nothing else.
    const QList<Case> cases = {
        {"version 1 uses the token",
         {{"negotiateVersion", 1}, {"connectionId", "x"}, {"connectionToken", "token-1"}},
         true},
        {"version 1 ignores the ID",
         {{"negotiateVersion", 1}, {"connectionId", "token-2"}, {"connectionToken", "bad"}},
         false},
        {"version 0 uses the ID",
         {{"negotiateVersion", 0}, {"connectionId", "token-3"}, {"connectionToken", "bad"}},
         true},
        {"no version uses the ID", {{"connectionId", "token-4"}}, true},
        {"no ID", {{"negotiateVersion", 1}}, false},
        {"no WebSockets",
         {{"connectionId", "token-6"}, {"availableTransports", {{{"transport", "LongPolling"}}}}},
         false},
        {"an error", {{"error", "Negotiation refused"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.setFault(SimHub::NegotiatePath, GatewaySim::Fault::forcedReply(c.answer));
        HubConnection hub(hubUrl(), quick());
        QSignalSpy started(&hub, &HubConnection::started);
        QSignalSpy failed(&hub, &HubConnection::startFailed);
        hub.start();
        // Waits for either outcome, so a row that must fail ends as soon as the failure is
        // reported instead of sitting out a time-out.
        ASSERT_TRUE(waitUntil([&] { return started.count() + failed.count() == 1; }));
        EXPECT_EQ(started.count(), c.connects ? 1 : 0);
    }
    // One negotiation per row: no failed start was retried, and the token numbers stayed in step
    // with the rows.
    EXPECT_EQ(sim.hub().negotiations(), int(cases.size()));
}

// The reply is held back for 3000 ms against a deadline of 50 ms, so the client's deadline must
// end the start long before an answer could.
TEST_F(HubConnectionTest, ASlowNegotiationFailsTheStartAtItsDeadlineAndIsNotRetried)
{
    EXPECT_EQ(HubConnection::Options().negotiateTimeout, 2000ms);
    sim.setFault(SimHub::NegotiatePath, GatewaySim::Fault::delay(3000));
    auto options = quick();
    options.negotiateTimeout = 50ms;
    HubConnection hub(hubUrl(), options);
    QSignalSpy failed(&hub, &HubConnection::startFailed);
    QSignalSpy closed(&hub, &HubConnection::closed);
    hub.start();
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed[0][0].toString(), QStringLiteral("The negotiation timed out."));
    EXPECT_EQ(hub.state(), HubConnection::State::Disconnected);
    // The aborted post may not even have reached the stand-in; none follows it.
    QTest::qWait(200);
    // The wait before this is long enough for the schedule's immediate first retry to show up, if
    // a failed start were wrongly treated like a lost connection.
    EXPECT_LE(sim.hub().negotiations(), 1);
    EXPECT_EQ(failed.count(), 1);
    // A start that fails is reported through startFailed alone; closed stays silent because no
    // connection was up.
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(HubConnectionTest, AnUnreachableHubFailsTheStartOnce)
{
    QUrl url = hubUrl();
    {
        // This server lives just long enough to be given a port. At the end of the block it is
        // gone, and the address refers to a port that nothing is expected to listen on.
        GatewaySimServer gone{GatewaySimServer::Options{.sampleHandlers = false}};
        url.setPort(gone.port());
    }
    HubConnection hub(url, quick());
    QSignalSpy failed(&hub, &HubConnection::startFailed);
    QSignalSpy reconnecting(&hub, &HubConnection::reconnecting);
    hub.start();
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }));
    // Leaves time for a second failure or a retry to show. By the schedule, the first retry would
    // come at once and the second 60 ms later.
    QTest::qWait(300);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(reconnecting.count(), 0);
}

TEST_F(HubConnectionTest, PingsOnlyWhenNothingElseWasSent)
{
    auto options = quick();
    options.keepAliveInterval = 150ms;
    auto hub = connected(options);

    // Invocations every 20 ms: the keep-alive never falls due.
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout,
                     [&] { hub->invoke(QStringLiteral("Connect"), HubJson::array(), [](auto &) {}); });
    chatter.start(20);
    // 600 ms spans four keep-alive intervals of 150 ms, so a timer that took no account of other
    // traffic would have pinged by now.
    QTest::qWait(600);
    chatter.stop();
    // Proves that the chatter really went out; without it, the missing pings would say nothing.
    // About 30 invocations are due in 600 ms, so the low bound leaves room for a slow machine.
    EXPECT_GT(sim.hub().invocationsOf(QStringLiteral("Connect")).size(), 5);
    EXPECT_EQ(sim.hub().countOf(HubMessage::Type::Ping), 0);

    // Silence: pings follow.
    EXPECT_TRUE(waitUntil([&] { return sim.hub().countOf(HubMessage::Type::Ping) >= 2; }));
}

TEST_F(HubConnectionTest, ASilentServerCountsAsLostAndItsPingsKeepTheConnection)
{
    auto options = quick();
    options.serverTimeout = 300ms;
    // With an empty schedule a loss leads straight to closed, which then carries the time-out's
    // own text.
    options.reconnectDelays = {};
    sim.hub().setKeepAliveInterval(50ms);
    auto hub = connected(options);
    QSignalSpy closed(hub.get(), &HubConnection::closed);
    // More than twice the server time-out of 300 ms. Since the test invokes nothing, it is the
    // hub's pings every 50 ms that keep the connection up.
    QTest::qWait(700);
    EXPECT_EQ(closed.count(), 0);

    // Silences the hub while the connection is open, so the server time-out now runs out.
    sim.hub().setKeepAliveInterval(0ms);
    ASSERT_TRUE(waitUntil([&] { return closed.count() == 1; }));
    EXPECT_EQ(closed[0][0].toString(),
              QStringLiteral("Server timeout elapsed without receiving a message from the server."));
    EXPECT_EQ(hub->state(), HubConnection::State::Disconnected);
}

// The hub gives up a client it has not heard from for 500 ms. The client's pings every 50 ms must
// prevent that for 1500 ms, three times as long. The 10 s interval from quick() would be too long
// here.
TEST_F(HubConnectionTest, ItsPingsKeepTheConnectionPastTheHubsClientTimeout)
{
    sim.hub().setClientTimeout(500ms);
    auto options = quick();
    options.keepAliveInterval = 50ms;
    auto hub = connected(options);
    QSignalSpy reconnecting(hub.get(), &HubConnection::reconnecting);
    QTest::qWait(1500);
    EXPECT_EQ(reconnecting.count(), 0);
    EXPECT_EQ(sim.hub().connectedClients(), 1);
}

TEST_F(HubConnectionTest, ALostConnectionIsRetriedOnTheScheduleThenGivenUp)
{
    auto hub = connected();
    QSignalSpy reconnecting(hub.get(), &HubConnection::reconnecting);
    QSignalSpy closed(hub.get(), &HubConnection::closed);
    QList<qint64> negotiationTimes;
    QElapsedTimer clock;
    QObject::connect(&sim, &GatewaySim::requestRecorded, [&](const HttpRequest &request) {
        if (request.path.startsWith(SimHub::NegotiatePath.toUtf8()))
            negotiationTimes.append(clock.elapsed());
    });
    // There is no wait between this call and dropAll(), so the invocation is still open when the
    // connection falls. It must then end with a failed completion instead of being forgotten.
    std::optional<HubConnection::Completion> pending;
    hub->invoke(QStringLiteral("Never"), HubJson::array(), [&](const auto &c) { pending = c; });

    // Must come before dropAll(): the first retry has no delay and would otherwise get through.
    sim.hub().setRefusing(true);
    clock.start();
    sim.hub().dropAll();
    ASSERT_TRUE(waitUntil([&] { return closed.count() == 1; }));
    // The signal announces the whole series of attempts, not each one.
    EXPECT_EQ(reconnecting.count(), 1);
    ASSERT_TRUE(pending);
    EXPECT_FALSE(pending->ok());
    ASSERT_EQ(negotiationTimes.size(), 4);
    const QList<qint64> delays = {0, 60, 120, 180};
    // Starts at 1 because a gap needs a predecessor. The tenth of slack lets a timer fire slightly
    // early: the gaps must reach 54, 108 and 162 ms. There is no upper limit, since a busy machine
    // may be late.
    for (qsizetype i = 1; i < 4; ++i)
        EXPECT_GE(negotiationTimes[i] - negotiationTimes[i - 1], delays[i] * 9 / 10) << "attempt " << i;
    // Longer than the longest delay of 180 ms, so a fifth attempt on the same schedule would show.
    QTest::qWait(300);
    EXPECT_EQ(negotiationTimes.size(), 4);
    EXPECT_EQ(hub->state(), HubConnection::State::Disconnected);
}

TEST_F(HubConnectionTest, AnAttemptWithinTheScheduleReconnects)
{
    auto hub = connected();
    QSignalSpy reconnected(hub.get(), &HubConnection::reconnected);
    QSignalSpy closed(hub.get(), &HubConnection::closed);
    sim.hub().setRefusing(true);
    sim.hub().dropAll();
    // The count includes the successful start, so 3 means that two retries have been made. Two of
    // the four are left, the next after 120 ms, which gives the test time to lift the refusal.
    ASSERT_TRUE(waitUntil([&] { return sim.hub().negotiations() == 3; }));
    sim.hub().setRefusing(false);
    ASSERT_TRUE(waitUntil([&] { return reconnected.count() == 1; }));
    EXPECT_EQ(hub->state(), HubConnection::State::Connected);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(invoke(*hub, QStringLiteral("Connect"), HubJson::array()).ok());
}

TEST_F(HubConnectionTest, MalformedInputIsSkippedAndTheConnectionGoesOn)
{
    auto hub = connected();
    QList<HubJson> messages;
    hub->on(QStringLiteral("ReceiveMessage"), [&](const HubJson &arguments) { messages.append(arguments); });
    // The first two frames are halves of one valid record. The third puts a valid record before
    // one whose arguments are not a list, so a bad record must not take its neighbour with it. The
    // others bring unknown or wrongly typed kinds, broken JSON, empty records, a target without a
    // handler, missing fields and completions that match no open invocation.
    for (const QByteArray &frame :
         {QByteArray("{\"type\":1,\"target\":\"ReceiveMessage\",\"argu"),
          QByteArray("ments\":[\"a\",\"b\"]}\x1e"),
          QByteArray("{\"type\":1,\"target\":\"ReceiveMessage\",\"arguments\":[\"c\"]}\x1e"
                     "{\"type\":1,\"target\":\"ReceiveMessage\",\"arguments\":{\"not\":\"a list\"}}\x1e"),
          QByteArray("{\"type\":42}\x1e{\"type\":\"1\"}\x1e{}\x1e[]\x1e}{\x1e\x1e"),
          QByteArray("{\"type\":1,\"target\":\"Unknown\",\"arguments\":[]}\x1e"),
          QByteArray("{\"type\":1,\"arguments\":[1]}\x1e{\"type\":1,\"target\":\"ReceiveMessage\"}\x1e"),
          QByteArray("{\"type\":3,\"invocationId\":\"999\",\"error\":\"nobody asked\"}\x1e{\"type\":3}\x1e"),
          QByteArray("{\"type\":2,\"invocationId\":\"1\",\"item\":1}\x1e{\"type\":6}\x1e")})
        sim.hub().sendToAll(frame);
    // Valid and sent last, so its arrival shows that everything before it has been dealt with. The
    // handler must have heard exactly three messages: the joined one, "c" and this one.
    sim.hub().sendToAll("{\"type\":1,\"target\":\"ReceiveMessage\",\"arguments\":[\"last\",1]}\x1e");
    ASSERT_TRUE(waitUntil([&] { return messages.size() == 3; }));
    EXPECT_EQ(messages, (QList<HubJson>{HubJson::array({"a", "b"}), HubJson::array({"c"}),
                                        HubJson::array({"last", 1})}));
    EXPECT_EQ(hub->state(), HubConnection::State::Connected);
    // A working round trip shows that the stray records left neither the record buffer nor the
    // open invocations in disorder.
    EXPECT_TRUE(invoke(*hub, QStringLiteral("Connect"), HubJson::array()).ok());
}

TEST_F(HubConnectionTest, StopTellsTheServerAndFailsWhatIsPending)
{
    auto hub = connected();
    QSignalSpy closed(hub.get(), &HubConnection::closed);
    hub->stop();
    // Checked without a wait: stop() emits closed before it returns.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(closed[0][0].toString(), QString());
    EXPECT_TRUE(waitUntil([&] { return sim.hub().connectedClients() == 0; }));
    // An invocation after stop() still gets its completion, a failed one, so a caller that waits
    // for an answer is not left hanging.
    const auto late = invoke(*hub, QStringLiteral("Connect"), HubJson::array());
    EXPECT_FALSE(late.ok());
    // Stopping twice is allowed and does not emit closed again.
    hub->stop();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(HubConnectionTest, AHandlerMayDeleteTheConnection)
{
    auto hub = connected();
    // Ownership passes to the handler below, which deletes the connection from inside its own
    // callback.
    HubConnection *raw = hub.release();
    QPointer<HubConnection> watched(raw);
    raw->on(QStringLiteral("ReceiveMessage"), [raw](const HubJson &) { delete raw; });
    // Two records go out in one frame, so when the first one's handler deletes the connection, the
    // second is still to be dispatched. The dispatch must notice this and not touch the object
    // again.
    sim.hub().sendToAll("{\"type\":1,\"target\":\"ReceiveMessage\",\"arguments\":[]}\x1e"
                        "{\"type\":1,\"target\":\"ReceiveMessage\",\"arguments\":[]}\x1e");
    EXPECT_TRUE(waitUntil([&] { return watched.isNull(); }));
}

} // namespace
