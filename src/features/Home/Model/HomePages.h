#pragma once

#include "core/navigation/AppPage.h"
#include "core/navigation/ShellPages.h"

// The shell's own pages, as values (see AppPage); the first, HomePage, lies below the features.
namespace Pages {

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
