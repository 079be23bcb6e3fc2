/*
 * Defines the two shared barcode switches and their starting values: the button begins as not
 * pressed, the listener as enabled.
 */
#include "BarcodeFlags.h"

const Provider<BarcodeFlag> isBarCodeButtonPressed{
    "isBarCodeButtonPressed", [](ProviderContainer &) { return std::make_unique<BarcodeFlag>(false); },
    ProviderLifetime::KeepAlive};

const Provider<BarcodeFlag> isBarCodeListenerEnabled{
    "isBarCodeListenerEnabled", [](ProviderContainer &) { return std::make_unique<BarcodeFlag>(true); },
    ProviderLifetime::KeepAlive};
