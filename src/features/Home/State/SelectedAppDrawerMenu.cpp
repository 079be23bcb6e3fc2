/*
 * Holds which page the shell shows, as a position in the separately kept page list, and carries
 * out the moves between pages. A move puts the page into the list, selects its position and keeps
 * the busy overlay up until the shell has had its turn to build the widget. Opening a module first
 * prepares the store-order state and then starts such a move. A sign-in goes back to position 0
 * and drops the cached module list.
 */
#include "SelectedAppDrawerMenu.h"

#include "MenuListProvider.h"
#include "PagesUtility.h"
#include "core/feedback/Feedback.h"
#include "core/session/UserSession.h"
#include "features/ZizirOrders/State/BhgOrderListProviders.h"
#include "features/ZizirOrders/State/SelectedZizirOrderPage.h"
#include "features/ZizirOrders/State/ZizirOrdersMenus.h"
#include "lib/zone/AfterQueuedPaints.h"
#include "lib/zone/Zone.h"

#include <QCoroTimer>
#include <QPointer>

const Provider<SelectedAppDrawerMenu> selectedAppDrawerMenuProvider{
    "selectedAppDrawerMenu",
    [](ProviderContainer &run) { return std::make_unique<SelectedAppDrawerMenu>(run); },
    ProviderLifetime::KeepAlive};

const Provider<IsSidebarVisible> isSidebarVisibleProvider{
    "isSidebarVisible", [](ProviderContainer &) { return std::make_unique<IsSidebarVisible>(); },
    ProviderLifetime::KeepAlive};

SelectedAppDrawerMenu::SelectedAppDrawerMenu(ProviderContainer &run) : m_run(run)
{
    connect(&run.read(userSessionProvider), &UserSession::signedIn, this, Zone::wrap([this] {
        update();
        m_run.invalidate(menuListProvider);
    }));
}

AppPage SelectedAppDrawerMenu::currentPage() const
{
    // QList::value gives a default-made page for a position outside the list instead of failing.
    return m_run.read(pageListMainMenuProvider).state().value(state());
}

QCoro::Task<> SelectedAppDrawerMenu::moveToWidget(AppPage page)
{
    // A negative result means that the page is not among the store-order pages; the selected tab
    // is then left as it was.
    const int storeTab = indexOfType(PagesUtility::pagesListZizirOrders(), page);
    if (Feedback *feedback = installedFeedback())
        feedback->showBusyOverlay(QStringLiteral("loading"));
    if (storeTab >= 0)
        m_run.read(selectedZizirOrderPage).setState(storeTab);

    PageListMainMenu &list = m_run.read(pageListMainMenuProvider);
    QList<AppPage> pages = list.state();
    int position = indexOfType(pages, page);
    // With the three initial pages, a page of a new type is appended at position 3, while a new
    // home page replaces the one at 0. The list therefore holds one slot per page type and does
    // not grow when a page is visited again.
    if (position < 0) {
        pages.append(page);
        position = int(pages.size()) - 1;
    } else {
        pages[position] = page;
    }
    // The list goes first: an appended page's position would lie outside the old list.
    list.setState(std::move(pages));
    setState(position);

    // The overlay belongs to the window, not to this state: it is hidden even if the run ends meanwhile.
    // Its hold starts once the shell has built the page, which it does on a later turn: a caller that
    // awaits the move finds the page on show.
    const std::chrono::milliseconds hold = m_overlayHold;
    // The hold time was copied beforehand, so no member is read once the task has been suspended.
    co_await AfterQueuedPaints();
    co_await QCoro::sleepFor(hold);
    if (Feedback *feedback = installedFeedback())
        feedback->dismissBusyOverlay();
}

void SelectedAppDrawerMenu::openModule(const UserAppDrawerMenuModel &module)
{
    const int storeTab = indexOfType(PagesUtility::pagesListZizirOrders(), module.page);
    // A module outside the store orders gives -1, which becomes tab 0. This is set here because
    // moveToWidget() leaves the tab alone for such pages.
    m_run.read(selectedZizirOrderPage).setState(qMax(storeTab, 0));
    // Invalidated before the move starts, so that the page built by it does not read the old
    // lists.
    if (storeTab >= 0) {
        m_run.invalidate(bhgOrderPendingListProvider);
        m_run.invalidate(bhgOrderShippedListProvider);
    }
    // Started without waiting, so this returns before the move has ended. The page is passed by
    // value and does not depend on `module` living on.
    Zone::spawn(moveToWidget(module.page));
}
