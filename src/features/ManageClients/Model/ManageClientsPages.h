#pragma once

#include "ClientModel.h"
#include "core/navigation/AppPage.h"

#include <optional>

// The client register's screens, as page values (see AppPage).
namespace Pages {

struct ClientsList {
    static constexpr auto pageName = "ClientsList";
};
// The client form; without a client, the new-client form.
struct ClientAddEdit {
    static constexpr auto pageName = "ClientAddEdit";
    std::optional<ClientModel> existing{};
};

} // namespace Pages
