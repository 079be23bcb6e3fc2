/*
 * Provides the carcass sheet's animation durations, created with the defaults from the header.
 */
#include "CarcassLookupTimings.h"

const Provider<CarcassLookupTimings> carcassLookupTimingsProvider{
    "carcassLookupTimings", [](ProviderContainer &) { return std::make_unique<CarcassLookupTimings>(); },
    ProviderLifetime::KeepAlive};

#include "moc_CarcassLookupTimings.cpp"
