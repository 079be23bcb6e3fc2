#pragma once

#include "core/navigation/AppPage.h"

#include <QString>

#include <optional>

// The fulfillment screens, as page values (see AppPage).
namespace Pages {

struct OrderFulfillment {
    static constexpr auto pageName = "OrderFulfillment";
};
// Carcass tag text recognition.
struct TagScannerPage {
    static constexpr auto pageName = "TagScannerPage";
    std::optional<QString> carcassType;
};

} // namespace Pages
