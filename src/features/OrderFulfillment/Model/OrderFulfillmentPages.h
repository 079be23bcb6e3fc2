#pragma once

#include "core/navigation/AppPage.h"

#include <QList>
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
// The cooler register searched by serial or carcass number, slaughter date and weight.
struct CarcassSearchPage {
    static constexpr auto pageName = "CarcassSearchPage";
    std::optional<QString> animalCategory;
    bool isBeefBison = false; // the serial field instead of the carcass number
};
// A beef or bison serial read from its barcode.
struct CarcassBarcodeScannerPage {
    static constexpr auto pageName = "CarcassBarcodeScannerPage";
    bool builtInScanner = false; // the handheld's scanner answered "SUPPORTED"
    std::optional<QString> animalCategory;
};

} // namespace Pages

// The fulfillment module's pages; the shell's lists take them from here.
namespace PagesUtility {

inline QList<AppPage> pagesListOrderFullfillment()
{
    return {AppPage::of<Pages::OrderFulfillment>()};
}

} // namespace PagesUtility
