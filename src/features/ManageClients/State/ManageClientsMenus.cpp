/*
 * Supplies the client register's two pages and its menu entries. The list page gets an entry only
 * when the user's access for its menu code allows viewing, otherwise the menu list is empty; the
 * add and edit page has no entry.
 */
#include "ManageClientsMenus.h"

#include "core/CCommon.h"
#include "features/ManageClients/Model/ManageClientsPages.h"

QList<AppPage> PagesUtility::pagesListManageClients()
{
    return {AppPage::of<Pages::ClientsList>(), AppPage::of<Pages::ClientAddEdit>()};
}

QList<UserAppDrawerMenuModel> AppDrawerMenus::getSubListManageClients()
{
    QList<UserAppDrawerMenuModel> entries;
    // The code checked here is also the entry's menuCode, so the two must change together.
    if (CCommon::getUserProfileMenuAccessByMenuCode(QStringLiteral("CLM_CLIENT_LIST_PAGE"),
                                                    QStringLiteral("CLM"))
            .canView())
        entries << UserAppDrawerMenuModel{.menuCode = QStringLiteral("CLM_CLIENT_LIST_PAGE"),
                                          .title = QStringLiteral("Client List"),
                                          .icon = QStringLiteral("people_outline"),
                                          .page = AppPage::of<Pages::ClientsList>()};
    return entries;
}
