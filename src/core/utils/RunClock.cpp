/*
 * Defines the keep-alive provider through which the run's clock is shared.
 */
#include "RunClock.h"

const Provider<RunClock> runClockProvider{"runClock",
                                          [](ProviderContainer &) { return std::make_unique<RunClock>(); },
                                          ProviderLifetime::KeepAlive};
