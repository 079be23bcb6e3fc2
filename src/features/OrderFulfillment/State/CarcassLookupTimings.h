#pragma once

#include "lib/state/ProviderContainer.h"

#include <chrono>

// The moves of the carcass pages' results sheet for this run; tests shorten them.
class CarcassLookupTimings : public ProviderState {
    Q_OBJECT
public:
    std::chrono::milliseconds sheetRaise{300};    // up to 0.45 when records come
    std::chrono::milliseconds sheetCollapse{250}; // down to the lowest height
    std::chrono::milliseconds cardEnter{280};     // a record slides in at the top
    std::chrono::milliseconds cardDrop{120};      // the 21st record leaves a full list
    std::chrono::milliseconds cardLift{160};      // a record looked up again leaves its place
};

extern const Provider<CarcassLookupTimings> carcassLookupTimingsProvider;
