/*
 * Passes one simulator to each module's register call; its tables must be loaded first, since the
 * order module dates its sample rows meanwhile.
 */
#include "SampleHandlers.h"

#include "AuthHandlers.h"
#include "CarcassHandlers.h"
#include "ClientHandlers.h"
#include "EquipmentHandlers.h"
#include "GatewaySim.h"
#include "OrderHandlers.h"

void registerSampleHandlers(GatewaySim &sim)
{
    // Each module's register call goes here.
    registerAuthHandlers(sim);
    registerClientHandlers(sim);
    registerEquipmentHandlers(sim);
    registerOrderHandlers(sim);
    registerCarcassHandlers(sim);
}
