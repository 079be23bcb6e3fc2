#pragma once

#include "lib/state/ProviderContainer.h"

#include <chrono>

// The waits of the product search and product view for this run; tests shorten them.
class ProductPageTimings : public ProviderState {
    Q_OBJECT
public:
    std::chrono::milliseconds searchWait{1500};       // after the last keystroke
    std::chrono::milliseconds cartMessageDelay{1000}; // from opening to the added-to-cart banner
    std::chrono::milliseconds cartMessageShown{3000};
    std::chrono::milliseconds itemDetailWait{200}; // before the product view asks for the detail
};

extern const Provider<ProductPageTimings> productPageTimingsProvider;
