#include "SampleHandlers.h"

#include "AuthHandlers.h"
#include "ClientHandlers.h"
#include "GatewaySim.h"

void registerSampleHandlers(GatewaySim &sim)
{
    // Each module's register call goes here.
    registerAuthHandlers(sim);
    registerClientHandlers(sim);
}
