/*
 * Formats the detector's remaining time and publishes it as a data state each time a repeating
 * timer fires.
 */
#include "IdleRemainingTimeNotifier.h"

#include "IdleDetector.h"
#include "lib/zone/Zone.h"

using std::chrono::milliseconds;

QString idleRemainingText(milliseconds remaining)
{
    // 125,900 ms is cut to 125 s and gives "02:05"; 6,000 s gives "100:00", as the width of two is
    // only a minimum.
    const auto totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    return QStringLiteral("%1:%2")
        .arg(totalSeconds / 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

IdleRemainingTimeNotifier::IdleRemainingTimeNotifier(const IdleDetector &detector, milliseconds interval)
{
    m_ticker.setInterval(interval);
    // The detector belongs to the session, which outlives every state of its run.
    connect(&m_ticker, &QTimer::timeout, this, [this, &detector] {
        Zone::guard(
            [&] { setState(AsyncValue<QString>::data(idleRemainingText(detector.remainingTime()))); });
    });
    m_ticker.start();
}
