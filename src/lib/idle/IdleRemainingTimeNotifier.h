#pragma once

#include "lib/state/AsyncValue.h"
#include "lib/state/ProviderContainer.h"

#include <QString>
#include <QTimer>

#include <chrono>

// "MM:SS": whole minutes (at least two digits), whole seconds modulo 60 (cut, not rounded).
QString idleRemainingText(std::chrono::milliseconds remaining);

// The detector's remaining time as text, once per tick, the first tick one interval after creation.
// Loading until the first tick.
class IdleRemainingTimeNotifier : public StateNotifier<AsyncValue<QString>> {
public:
    explicit IdleRemainingTimeNotifier(std::chrono::milliseconds interval = std::chrono::seconds(1));

private:
    QTimer m_ticker;
};

// Application-wide: created on first watch and kept (ticking) for the rest of the run.
extern const Provider<IdleRemainingTimeNotifier> idleRemainingTimeProvider;
