#pragma once

// The stand-in's business handlers, one file per module (e.g. AuthHandlers.cpp, EquipmentHandlers.cpp),
// each with a register function declared here and called from registerSampleHandlers. Handlers work on
// the tables of sim.data() and keep their changes in memory.

class GatewaySim;

// Registers every module's handlers: the executable and the tests' in-process stand-in both use this.
void registerSampleHandlers(GatewaySim &sim);
