#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "core/navigation/AppPage.h"

#include <QList>

// The equipment-maintenance module's pages and menu entries; the shell's lists take them from here.
namespace PagesUtility {

// The fourteen equipment-maintenance pages; positions are the tabs of its bottom bar.
QList<AppPage> pagesListEquipmentMaintenance();

} // namespace PagesUtility

namespace AppDrawerMenus {

// All six, whatever the rights.
QList<UserAppDrawerMenuModel> subListEquipmentMainteanance();

} // namespace AppDrawerMenus
