#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "core/navigation/AppPage.h"

#include <QList>

// The Ordering module's pages and menu entries; the shell's lists take them from here. The rights-dependent
// lists follow the profile signed in at the time of the call (none when nobody is signed in).
namespace PagesUtility {

// The store-order pages the profile may view; a page's position is its tab in the store-order bar.
QList<AppPage> pagesListZizirOrders();
// The Ordering module: the store-order pages, then the new-order and product-search pages, always.
QList<AppPage> pagesListZizirOrdering();

} // namespace PagesUtility

namespace AppDrawerMenus {

QList<UserAppDrawerMenuModel> getSubListZizirOrdering();

} // namespace AppDrawerMenus
