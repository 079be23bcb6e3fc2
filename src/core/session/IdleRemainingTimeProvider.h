#pragma once

#include "lib/idle/IdleRemainingTimeNotifier.h"

// The session's idle countdown: created on first watch and kept (ticking) for the rest of the run.
extern const Provider<IdleRemainingTimeNotifier> idleRemainingTimeProvider;
