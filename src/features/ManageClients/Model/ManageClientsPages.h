#pragma once

#include "core/navigation/AppPage.h"

// The client register's screens, as page values (see AppPage).
namespace Pages {

struct ClientsList {
    static constexpr auto pageName = "ClientsList";
};
// The client form; without a client, the new-client form.
struct ClientAddEdit {
    static constexpr auto pageName = "ClientAddEdit";
};

} // namespace Pages
