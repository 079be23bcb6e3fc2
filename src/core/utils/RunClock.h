#pragma once

#include "lib/state/ProviderContainer.h"

#include <QDate>
#include <QDateTime>

// The run's "now": the system clock, unless a test pins it. Screens and holders that reason about today
// (the current week, what falls due) read it here, so a test can place the run on a chosen day.
class RunClock : public ProviderState {
public:
    QDateTime now() const { return m_pinned.isValid() ? m_pinned : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
    // Pins "now" to `moment`; an invalid moment returns to the system clock.
    void pin(const QDateTime &moment) { m_pinned = moment; }

private:
    QDateTime m_pinned;
};

extern const Provider<RunClock> runClockProvider;
