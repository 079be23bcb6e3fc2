#pragma once

#include "AppPage.h"

// The shell's first page, as a value: every module's menu offers the way back to it.
namespace Pages {

struct HomePage {
    static constexpr auto pageName = "HomePage";
};

} // namespace Pages
