#pragma once

#include "core/navigation/AppPage.h"

#include <QList>
#include <QString>

// One module or menu entry of the drawer, the home cards and the module menus.
struct UserAppDrawerMenuModel {
    QString menuCode; // the menu whose view right admits the entry
    QString title;
    QString icon; // a Material Icons name, drawn white
    AppPage page; // the page that opens
    QList<AppPage> pages; // pages on show during which this entry counts as the open one
    QList<UserAppDrawerMenuModel> subMenus;
};
