#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>

#include <optional>

// The module list of the signed-in profile (AppDrawerMenus::mainAppDrawerList), computed when first read
// and kept until it is invalidated: each sign-in does so (SelectedAppDrawerMenu), so that the rights of
// the user who signed in decide it.
class MenuList : public ProviderState {
public:
    const QList<UserAppDrawerMenuModel> &modules();

private:
    std::optional<QList<UserAppDrawerMenuModel>> m_modules;
};

extern const Provider<MenuList> menuListProvider;
