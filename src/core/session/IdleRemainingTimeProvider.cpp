/*
 * Builds the countdown on the idle detector that UserSession owns, so both follow the same one.
 */
#include "IdleRemainingTimeProvider.h"

#include "UserSession.h"

const Provider<IdleRemainingTimeNotifier> idleRemainingTimeProvider{
    "idleRemainingTime",
    [](ProviderContainer &container) {
        return std::make_unique<IdleRemainingTimeNotifier>(
            container.read(userSessionProvider).idleDetector());
    },
    ProviderLifetime::KeepAlive};
