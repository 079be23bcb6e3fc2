#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "core/navigation/AppPage.h"

#include <QList>

// The client register's pages and menu entries; the shell's lists take them from here.
namespace PagesUtility {

QList<AppPage> pagesListManageClients();

} // namespace PagesUtility

namespace AppDrawerMenus {

QList<UserAppDrawerMenuModel> getSubListManageClients();

} // namespace AppDrawerMenus
