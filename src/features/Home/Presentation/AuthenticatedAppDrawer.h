#pragma once

#include "core/theme/ThemeNotifier.h"
#include "features/Home/State/AppDrawerMenus.h"
#include "features/Home/State/MenuListProvider.h"
#include "features/Home/State/PagesUtility.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"

#include <QWidget>

class DrawerListTile;
class IdleCountdownWidget;
class QLabel;
class QListView;
class QStandardItemModel;
class QToolButton;

// The navigation drawer of the shell: who is signed in (with the idle countdown), "Home", the modules of
// the drawer's module list with the sub-entries of the open one, and "Sign Out". It follows the page on
// show; choosing a row changes only the page on show.
class AuthenticatedAppDrawer : public QWidget {
    Q_OBJECT
public:
    explicit AuthenticatedAppDrawer(QWidget *parent = nullptr);

    QListView *entryList() const { return m_list; }
    // The rows as shown (for tests and accessibility).
    QList<DrawerRow> rows() const { return m_rows; }

private:
    void refresh();
    void applyColours(const AppTheme &theme);
    void activate(const QModelIndex &index);
    void signOut();

    Watch<SelectedAppDrawerMenu> m_selected;
    Watch<PageListMainMenu> m_pages;
    Watch<MenuList> m_modules;
    IdleCountdownWidget *m_countdown;
    QToolButton *m_avatar; // the initials; opens the profile
    QLabel *m_name;
    QLabel *m_chip;
    QListView *m_list;
    QStandardItemModel *m_model;
    DrawerListTile *m_tile;
    QToolButton *m_signOut;
    QList<DrawerRow> m_rows;
};
