#include "ApiEnvelope.h"
#include "CloseNotifyRelay.h"
#include "GatewaySimServer.h"
#include "TestUtils.h"

#include "core/connectivity/GatewayNetwork.h"
#include "core/connectivity/GatewayTransport.h"
#include "core/logging/AppLogNotifier.h"
#include "lib/state/ProviderContainer.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString SelectProcedure = QStringLiteral("dbo.sp_test_select");

Json call(const QString &procedure = SelectProcedure)
{
    Json outer = Json::object();
    outer["StoredProcedure"] = JsonUtil::toStd(procedure);
    outer["Mode"] = 0;
    outer["param"] = Json::array({"@JSONString"});
    outer["paramValue"] = Json::array({"{}"});
    return outer;
}

void answerRows(GatewaySim &sim, const QString &procedure = SelectProcedure)
{
    sim.registerHandler(procedure, [](const Json &, const Json &) {
        return ApiEnvelope::rows(Json::parse(R"([{"ID":7}])"));
    });
}

// The gateway calls of a run share their connections: what a user pays per call is one round trip.
class GatewayNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { answerRows(sim); }

    int post(GatewaySimServer &server,
             GatewayTransport::Deadline deadline = GatewayTransport::defaultDeadline,
             const QString &procedure = SelectProcedure)
    {
        return post(server.url(GatewaySim::PostDataRoute), deadline, procedure);
    }
    int post(const QUrl &url, GatewayTransport::Deadline deadline = GatewayTransport::defaultDeadline,
             const QString &procedure = SelectProcedure)
    {
        return TestUtils::await(GatewayTransport::postJson(call(procedure), url.toString(), deadline))
            .BHGResposneBase.Status;
    }

    GatewaySimServer sim{{.sampleHandlers = false}};
};

} // namespace

TEST_F(GatewayNetworkTest, SequentialCallsShareOneConnection)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(post(sim), 1) << "call " << i;
    EXPECT_EQ(sim.handshakes(), 1);
    EXPECT_EQ(sim.requests().size(), 10);
}

TEST_F(GatewayNetworkTest, CallsInFlightOpenNoMoreConnectionsThanTheyUse)
{
    sim.setFault(SelectProcedure, GatewaySim::Fault::delay(100));
    int done = 0;
    auto one = [&]() -> QCoro::Task<> {
        const QString url = sim.url(GatewaySim::PostDataRoute).toString();
        const ApiResult result = co_await GatewayTransport::postJson(call(), url);
        done += result.BHGResposneBase.Status;
    };
    for (int i = 0; i < 4; ++i)
        one();
    ASSERT_TRUE(TestUtils::waitUntil([&] { return done == 4; }));
    EXPECT_LE(sim.handshakes(), 4);
    EXPECT_EQ(post(sim), 1);
    EXPECT_LE(sim.handshakes(), 4);
}

// A deadline, a dropped reply or a cut reply ends its own connection; the next call opens a sound one.
TEST_F(GatewayNetworkTest, AFailedExchangeDoesNotSpoilTheNextCall)
{
    ASSERT_EQ(post(sim), 1);
    const struct {
        const char *name;
        GatewaySim::Fault fault;
        GatewayTransport::Deadline deadline;
    } failures[] = {{"deadline", GatewaySim::Fault::delay(2000), 100ms},
                    {"dropped", GatewaySim::Fault::dropped(), GatewayTransport::defaultDeadline},
                    {"partial", GatewaySim::Fault::partial(), GatewayTransport::defaultDeadline}};
    for (const auto &failure : failures) {
        sim.setFault(SelectProcedure, failure.fault);
        EXPECT_EQ(post(sim, failure.deadline), 0) << failure.name;
        sim.clearFaults();
        EXPECT_EQ(post(sim), 1) << "after " << failure.name;
    }
}

// A connection lost after the request went out ends the call as any lost connection does: the request is
// not sent again (the server may have acted on it), the log says what happened, and the next call works.
TEST_F(GatewayNetworkTest, ACallIsSentOnceWhenItsConnectionCloses)
{
    const struct {
        const char *name;
        GatewaySim::Fault fault;
    } drops[] = {{"reused connection", GatewaySim::Fault::droppedWhenReused()},
                 {"any connection", GatewaySim::Fault::dropped()}};
    const QString url = sim.url(GatewaySim::PostDataRoute).toString();
    for (const auto &drop : drops) {
        SCOPED_TRACE(drop.name);
        sim.clearFaults();
        ASSERT_EQ(post(sim), 1);
        const qsizetype before = sim.requests().size();
        sim.setFault(SelectProcedure, drop.fault);
        TestUtils::runLog().clearAll();
        const ApiResult result = TestUtils::await(GatewayTransport::postJson(call(), url));
        EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("NET-999"));
        EXPECT_EQ(result.BHGResposneBase.Message,
                  QStringLiteral("An error occurred while processing the request."));
        // Qt sends a request again before it reports the failure, so every copy has arrived by now.
        EXPECT_EQ(sim.requests().size(), before + 1);
        ASSERT_EQ(TestUtils::runLog().state().size(), 1);
        EXPECT_TRUE(TestUtils::runLog().state().first().details.value_or(QString()).startsWith(
            QStringLiteral("the server closed the connection before replying\n")))
            << TestUtils::runLog().state().first().details.value_or(QString()).toStdString();
    }
    sim.clearFaults();
    EXPECT_EQ(post(sim), 1);
}

TEST_F(GatewayNetworkTest, ANewServerAddressIsUsedAtOnce)
{
    GatewaySimServer other{{.sampleHandlers = false}};
    answerRows(other);
    EXPECT_EQ(post(sim), 1);
    EXPECT_EQ(post(other), 1);
    EXPECT_EQ(post(sim), 1);
    EXPECT_EQ(sim.requests().size(), 2);
    EXPECT_EQ(other.requests().size(), 1);
}

TEST_F(GatewayNetworkTest, ACallInFlightWhenTheRunEndsStillGetsItsOutcome)
{
    sim.setFault(SelectProcedure, GatewaySim::Fault::delay(200));
    std::optional<ApiResult> outcome;
    auto start = [&]() -> QCoro::Task<> {
        const QString url = sim.url(GatewaySim::PostDataRoute).toString();
        outcome = co_await GatewayTransport::postJson(call(), url);
    };
    {
        ProviderContainer run;
        start();
        ASSERT_TRUE(TestUtils::waitUntil([&] { return !sim.requests().isEmpty(); }));
    }
    ASSERT_TRUE(TestUtils::waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->BHGResposneBase.Status, 1);
}

// A server that ends a cut reply with close_notify and keeps TCP open waits for the client to answer it. The
// client closes such a connection: left open, it would stay taken, and after six (Qt's connections per host)
// no call would reach the server.
TEST_F(GatewayNetworkTest, CutRepliesEndedWithCloseNotifyLeaveNoConnectionTaken)
{
    CloseNotifyRelay relay(sim);
    const QUrl url = relay.url(GatewaySim::PostDataRoute);
    sim.setFault(SelectProcedure, GatewaySim::Fault::partial());
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(post(url, 5s), 0) << "cut reply " << i;
    sim.clearFaults();
    EXPECT_EQ(post(url, 5s), 1) << "the ninth call";
    EXPECT_EQ(sim.requests().size(), 9);
    EXPECT_TRUE(TestUtils::waitUntil([&] { return relay.openConnections() <= 1; }))
        << relay.openConnections() << " connections still open";
}

// A server ends a connection idle past its limit with close_notify, keeping TCP open, which the client does not
// see. The idle rule holds per connection whatever else is in flight: the next call goes out on a sound
// connection, once.
TEST_F(GatewayNetworkTest, ACallAfterTheServerClosedAnIdleConnectionGoesOutOnASoundOne)
{
    const QString longProcedure = QStringLiteral("dbo.sp_test_long");
    answerRows(sim, longProcedure);
    sim.setFault(longProcedure, GatewaySim::Fault::delay(600'000)); // ended by closing the relay
    constexpr std::chrono::milliseconds idleLimit(50);
    const struct {
        const char *name;
        bool longCall;
        bool longFirst; // the long call starts before the short one, else while the short one is in flight
    } cases[] = {{"a call in flight", true, true},
                 {"no call in flight", false, false},
                 {"the other order", true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRequests();
        ProviderContainer run;
        run.overrideProvider(gatewayNetworkProvider,
                             [idleLimit](ProviderContainer &) { return std::make_unique<GatewayNetwork>(idleLimit); });
        auto relay = std::make_unique<CloseNotifyRelay>(sim);
        const QString url = relay->url(GatewaySim::PostDataRoute).toString();
        std::optional<ApiResult> longOutcome;
        auto startLong = [&]() -> QCoro::Task<> {
            longOutcome = co_await GatewayTransport::postJson(call(longProcedure), url);
        };
        if (c.longCall && c.longFirst) {
            startLong();
            ASSERT_TRUE(TestUtils::waitUntil([&] { return !sim.argumentsOf(longProcedure).isEmpty(); }));
        }
        QCoro::Task<ApiResult> shortCall = GatewayTransport::postJson(call(), url);
        if (c.longCall && !c.longFirst)
            startLong();
        ASSERT_EQ(TestUtils::await(std::move(shortCall)).BHGResposneBase.Status, 1);
        if (c.longCall) {
            ASSERT_TRUE(TestUtils::waitUntil([&] { return !sim.argumentsOf(longProcedure).isEmpty(); }));
        }

        QTest::qWait(int(idleLimit.count() * 4));
        relay->closeNotifyIdle();
        const ApiResult next = TestUtils::await(GatewayTransport::postJson(call(), url));
        EXPECT_EQ(next.BHGResposneBase.Status, 1) << next.BHGResposneBase.Code.toStdString();
        EXPECT_EQ(sim.argumentsOf(SelectProcedure).size(), 2) << "the next call went out once";
        EXPECT_EQ(relay->writesAfterClose(), 0);

        relay.reset();
        if (c.longCall) {
            ASSERT_TRUE(TestUtils::waitUntil([&] { return longOutcome.has_value(); }));
        }
    }
}
