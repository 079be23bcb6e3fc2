#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>

// The module list of the signed-in profile, computed when first read and kept until it is invalidated:
// each opening of the PIN page does so, so that the next user's rights decide it.
class MenuList : public StateNotifier<QList<UserAppDrawerMenuModel>> {};

extern const Provider<MenuList> menuListProvider;
