#pragma once

#include "core/models/UserAppDrawerMenuModel.h"

#include <QList>

// The module entries, built from the rights of the profile signed in at the time of the call (each call
// builds new lists). The home cards, the drawer and the module menus read them; each module's sub-entries
// come from its feature (getSubListZizirOrdering, subListEquipmentMainteanance, ...).
namespace AppDrawerMenus {

// The modules the profile may view, in the fixed order Manage Clients, Equipment Maintenance, Order
// Fullfillment, Ordering.
QList<UserAppDrawerMenuModel> mainAppDrawerList();

// The drawer's module list: one copy of a module entry per granted row of the menu-rights box, in the
// rows' order (so a duplicated row shows the module twice).
QList<UserAppDrawerMenuModel> drawerModules(const QList<UserAppDrawerMenuModel> &modules);

} // namespace AppDrawerMenus

// One row of the drawer's entry list.
struct DrawerRow {
    enum class Kind { SectionLabel, Home, Module, SubEntry };
    enum class Trailing { None, ChevronUp, ChevronRight };

    Kind kind = Kind::SectionLabel;
    QString title;
    QString icon;
    bool selected = false;
    bool bold = false;
    Trailing trailing = Trailing::None;
    UserAppDrawerMenuModel entry; // the module or sub-entry it opens
};

// The drawer's entry list for the page on show: "NAVIGATION", "Home", then each module with its
// sub-entries while it is the selected one. Pages are compared by exact type.
QList<DrawerRow> drawerRows(const QList<UserAppDrawerMenuModel> &drawerModules, const AppPage &onShow);
