#pragma once

#include "core/navigation/AppPage.h"

// The shell's own pages, as values (see AppPage).
namespace Pages {

struct HomePage {
    static constexpr auto pageName = "HomePage";
};
// The hardware-scanner page.
struct BarCodeScanPage {
    static constexpr auto pageName = "BarCodeScanPage";
};
struct UserProfilePage {
    static constexpr auto pageName = "UserProfilePage";
};
struct MyActivityList {
    static constexpr auto pageName = "MyActivityList";
};

} // namespace Pages
