#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

// An application-wide switch that couples the barcode widgets of a run.
class BarcodeFlag : public StateNotifier<bool> {
public:
    using StateNotifier<bool>::StateNotifier;
    void set(bool on)
    {
        if (state() != on)
            setState(on);
    }
};

// Set between the built-in trigger's start and stop events (the trigger button's look).
extern const Provider<BarcodeFlag> isBarCodeButtonPressed;
// On while a scanner listener is placed; its events are dropped while off.
extern const Provider<BarcodeFlag> isBarCodeListenerEnabled;
