// Gateway calls as a plant network sees them: through a relay that delays each direction by 25 ms (a 50 ms
// round trip) to the gateway stand-in. Prints the mean and 95th percentile per call against the floor (one
// round trip plus the stand-in's own time per call, measured without the relay) and the TLS handshakes.
// Goal: after the first call, the mean sequential call at most 1.2 times the floor; handshakes no more than
// the connections in use.

#include "ApiEnvelope.h"
#include "GatewaySim.h"
#include "LatencyRelay.h"

#include "core/connectivity/GatewayTransport.h"
#include "core/connectivity/TrustStore.h"
#include "lib/state/ProviderContainer.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

constexpr int oneWayMs = 25;
constexpr int callCount = 200;
constexpr int inFlightCount = 8;
// Both the request and the handler registered in `main` use this constant, so the two names cannot
// drift apart.
const QString Procedure = QStringLiteral("dbo.sp_bench_select");

Json gatewayCall()
{
    Json call = Json::object();
    call["StoredProcedure"] = JsonUtil::toStd(Procedure);
    call["Mode"] = 0;
    call["param"] = Json::array({"@JSONString"});
    call["paramValue"] = Json::array({R"({"SearchKey":"Main"})"});
    return call;
}

struct Figures {
    double mean = 0;
    double p95 = 0;
};

// Takes a copy, so sorting leaves the caller's list alone. The 95th percentile is a plain rank
// without interpolation: 200 values give 200 * 0.95 = 190, so index 189, the 190th smallest. It
// needs at least two values, as one alone would give index -1.
Figures figuresOf(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size(), ms[qsizetype(ms.size() * 0.95) - 1]};
}

// The time covers building the request as well as awaiting the reply. The URL is passed by value
// because a reference could dangle once the coroutine suspends.
QCoro::Task<double> timedCall(QString url)
{
    QElapsedTimer clock;
    clock.start();
    const ApiResult result = co_await GatewayTransport::postJson(gatewayCall(), url);
    // A failed call ends the program, so a quick error reply cannot lower the mean.
    if (result.BHGResposneBase.Status != 1)
        qFatal("call failed: %s", qPrintable(result.BHGResposneBase.Message));
    co_return clock.nsecsElapsed() / 1e6;
}

QCoro::Task<QList<double>> sequential(QString url, int calls)
{
    QList<double> ms;
    for (int i = 0; i < calls; ++i)
        ms.append(co_await timedCall(url));
    co_return ms;
}

QCoro::Task<QList<double>> concurrent(QString url, int calls, int inFlight)
{
    QList<double> ms;
    int started = 0;
    int running = 0;
    // Each worker claims a call by raising `started` before it suspends, so on this one thread 8
    // workers make exactly 200 calls without a lock. Times are stored in order of completion.
    auto worker = [&]() -> QCoro::Task<> {
        while (started < calls) {
            ++started;
            ms.append(co_await timedCall(url));
        }
        --running;
    };
    for (int i = 0; i < inFlight; ++i, ++running)
        worker();
    // The workers use this coroutine's locals by reference, so it must not return before the last
    // one ends. The 5 ms poll is not part of the figures, which `timedCall` takes itself.
    while (running > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    co_return ms;
}

void print(const char *label, const Figures &figures, double floor, int handshakes)
{
    std::printf("%-40s mean %6.1f ms (%.2fx floor)  p95 %6.1f ms  handshakes %d\n", label, figures.mean,
                figures.mean / floor, figures.p95, handshakes);
}

QCoro::Task<> run(GatewaySim &sim, LatencyRelay &relay)
{
    const QString direct = QStringLiteral("https://127.0.0.1:%1%2%3")
                               .arg(sim.port())
                               .arg(sim.apiPath(), GatewaySim::PostDataRoute);
    const QString relayed = QStringLiteral("https://127.0.0.1:%1%2%3")
                                .arg(relay.port())
                                .arg(sim.apiPath(), GatewaySim::PostDataRoute);
    co_await timedCall(direct);
    const double own = figuresOf(co_await sequential(direct, callCount)).mean;
    // For example, an own time of 1.5 ms gives 2 * 25 + 1.5 = 51.5 ms.
    const double floor = 2 * oneWayMs + own;
    std::printf("round trip %d ms, stand-in's own time %.1f ms: floor %.1f ms per call\n", 2 * oneWayMs, own,
                floor);

    // Read before the first call, so the sequential row also counts the handshakes of that call.
    int before = sim.handshakes();
    const double first = co_await timedCall(relayed);
    std::printf("%-40s %6.1f ms\n", "first call (connect, handshake, call)", first);
    print("200 sequential calls", figuresOf(co_await sequential(relayed, callCount)), floor,
          sim.handshakes() - before);
    before = sim.handshakes();
    print("200 calls, 8 in flight", figuresOf(co_await concurrent(relayed, callCount, inFlightCount)), floor,
          sim.handshakes() - before);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ProviderContainer container;
    const SimCertificates certificates = SimCertificates::create();
    GatewaySim sim(certificates);
    sim.registerHandler(Procedure, [](const Json &, const Json &) {
        return ApiEnvelope::rows(Json::parse(R"([{"ID":7,"Name":"Main cooler"}])"));
    });
    if (!sim.listen())
        qFatal("the stand-in cannot listen");
    TrustStore::addTrustedCertificates({certificates.ca});
    LatencyRelay relay(sim.port(), oneWayMs);

    bool done = false;
    [&]() -> QCoro::Task<> {
        co_await run(sim, relay);
        done = true;
        app.quit();
    }();
    // `quit()` has no effect before `exec()`, so entering the loop after a run that never
    // suspended would wait forever.
    if (!done)
        app.exec();
    return 0;
}
