#include "MenuListProvider.h"

// The drawer's menu lists fill it from the rights once they are built; until then it holds no module.
const Provider<MenuList> menuListProvider{"menuList",
                                          [](ProviderContainer &) { return std::make_unique<MenuList>(); },
                                          ProviderLifetime::KeepAlive};
