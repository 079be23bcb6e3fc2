#pragma once

#include "lib/state/AsyncValue.h"
#include "lib/state/ProviderContainer.h"

#include <QString>
#include <QTimer>

#include <chrono>

class IdleDetector;

// "MM:SS": whole minutes (at least two digits), whole seconds modulo 60 (cut, not rounded).
QString idleRemainingText(std::chrono::milliseconds remaining);

// The detector's remaining time as text, once per tick, the first tick one interval after creation.
// Loading until the first tick.
class IdleRemainingTimeNotifier : public StateNotifier<AsyncValue<QString>> {
public:
    explicit IdleRemainingTimeNotifier(const IdleDetector &detector,
                                       std::chrono::milliseconds interval = std::chrono::seconds(1));

private:
    QTimer m_ticker;
};
