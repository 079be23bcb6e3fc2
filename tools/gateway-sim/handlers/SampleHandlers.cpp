#include "SampleHandlers.h"

#include "GatewaySim.h"

void registerSampleHandlers([[maybe_unused]] GatewaySim &sim)
{
    // Each module's register call goes here, e.g. registerAuthHandlers(sim);
}
