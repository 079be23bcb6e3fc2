/*
 * Keeps the module list so that repeated reads do not check the rights again.
 */
#include "MenuListProvider.h"

#include "AppDrawerMenus.h"

const Provider<MenuList> menuListProvider{"menuList",
                                          [](ProviderContainer &) { return std::make_unique<MenuList>(); },
                                          ProviderLifetime::KeepAlive};

const QList<UserAppDrawerMenuModel> &MenuList::modules()
{
    // An empty list counts as computed, so a profile without modules is not evaluated at every
    // read.
    if (!m_modules)
        m_modules = AppDrawerMenus::mainAppDrawerList();
    return *m_modules;
}
