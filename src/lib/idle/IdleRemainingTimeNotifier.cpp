#include "IdleRemainingTimeNotifier.h"

#include "IdleDetector.h"
#include "core/utils/Zone.h"

using namespace std::chrono;

QString idleRemainingText(milliseconds remaining)
{
    const auto totalSeconds = duration_cast<seconds>(remaining).count();
    return QStringLiteral("%1:%2")
        .arg(totalSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

IdleRemainingTimeNotifier::IdleRemainingTimeNotifier(milliseconds interval)
{
    m_ticker.setInterval(interval);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        Zone::guard([this] {
            setState(AsyncValue<QString>::data(idleRemainingText(IdleDetector::instance().remainingTime())));
        });
    });
    m_ticker.start();
}

const Provider<IdleRemainingTimeNotifier> idleRemainingTimeProvider{
    "idleRemainingTime", [](ProviderContainer &) { return std::make_unique<IdleRemainingTimeNotifier>(); },
    ProviderLifetime::KeepAlive};
