#include "MenuListProvider.h"

#include "AppDrawerMenus.h"

const Provider<MenuList> menuListProvider{"menuList",
                                          [](ProviderContainer &) { return std::make_unique<MenuList>(); },
                                          ProviderLifetime::KeepAlive};

const QList<UserAppDrawerMenuModel> &MenuList::modules()
{
    // Computed on first read, not when the PIN page renews the list (nobody is signed in then).
    if (!m_modules)
        m_modules = AppDrawerMenus::mainAppDrawerList();
    return *m_modules;
}
