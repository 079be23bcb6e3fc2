#pragma once

#include "core/models/UserProfileAccessModel.h"
#include "data/StoredUserMenuAccessAdapter.h"

// A menu-rights row as the box "PrefUserAccessCache" keeps it, and back: rights stay as the server sent
// them (a boolean, or the integer 1/0).
namespace MenuAccessRecords {

StoredUserMenuAccess toStored(const UserProfileAccessModel &row);
UserProfileAccessModel fromStored(const StoredUserMenuAccess &stored);

} // namespace MenuAccessRecords
