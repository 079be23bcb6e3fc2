/*
 * Ties the bar's tabs to the viewable pages by position. `tabs` and `tap` each fetch the page list
 * anew, and `tap` uses the tab index directly on it, so a page without a tab may stand only behind
 * those that have one. The selected position is the notifier's state, which `highlightedTab`
 * reads.
 */
#include "SelectedZizirOrderPage.h"

#include "BhgOrderListProviders.h"
#include "ZizirOrdersMenus.h"
#include "core/navigation/Shell.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "lib/zone/Zone.h"

const Provider<SelectedZizirOrderPage> selectedZizirOrderPage{
    "selectedZizirOrderPage",
    [](ProviderContainer &run) { return std::make_unique<SelectedZizirOrderPage>(run); },
    ProviderLifetime::KeepAlive};

QList<ZizirOrderTab> SelectedZizirOrderPage::tabs()
{
    using namespace Pages;
    const ZizirOrderTab all[] = {
        {QStringLiteral("Home"), QStringLiteral("home"), AppPage::of<ZizirOrderMain>()},
        {QStringLiteral("Manage Orders"), QStringLiteral("manage_history"), AppPage::of<ZizirOrderManage>()},
        {QStringLiteral("Pending"), QStringLiteral("assignment"), AppPage::of<ZizirOrderPending>()},
        {QStringLiteral("Shipped"), QStringLiteral("airport_shuttle"), AppPage::of<ZizirOrderShipped>()},
        {QStringLiteral("Completed"), QStringLiteral("check_box"), AppPage::of<ZizirOrderProcessed>()},
    };
    QList<ZizirOrderTab> shown;
    // The page list leads, so tabs come in its order whatever the order of `all`.
    for (const AppPage &page : PagesUtility::pagesListZizirOrders())
        for (const ZizirOrderTab &tab : all)
            if (tab.page.sameType(page))
                shown << tab;
    return shown;
}

int SelectedZizirOrderPage::highlightedTab(int tabCount) const
{
    // A stored position may not fit this bar: position 4 with three tabs highlights tab 0, and the
    // state itself is not changed.
    return state() >= 0 && state() < tabCount ? state() : 0;
}

void SelectedZizirOrderPage::tap(int index, const std::function<void(int)> &onTap)
{
    const QList<AppPage> pages = PagesUtility::pagesListZizirOrders();
    // Checked against the fresh list, which may have become shorter since the bar was built; such
    // a tap does nothing.
    if (index < 0 || index >= pages.size())
        return;
    m_run.invalidate(bhgOrderPendingListProvider);
    m_run.invalidate(bhgOrderShippedListProvider);
    // Without a shell no page is moved to, yet the tab is still selected below.
    if (Shell *shell = m_run.read(shellKeyProvider).get())
        Zone::spawn(shell->moveToWidget(pages[index]));
    if (onTap)
        onTap(index);
    setState(index);
}
