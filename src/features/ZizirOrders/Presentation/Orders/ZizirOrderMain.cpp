/*
 * Lays out the Ordering menu as a grid of cards between the app bar and the bottom bar. Two fixed
 * entries and those from AppDrawerMenus go into one list, and each becomes a card whose click
 * shows the entry's page through AppShell. The list is read once, in the constructor, so later
 * menu changes need a new page.
 */
#include "ZizirOrderMain.h"

#include "BottomNavBarZizirOrders.h"
#include "OrderCartButton.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/navigation/ShellPages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/ZizirOrdersMenus.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BHGMenuCardItem.h"
#include "widgets/MenuCardGrid.h"

#include <QScrollArea>
#include <QVBoxLayout>

ZizirOrderMain::ZizirOrderMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("zizirOrderMain"));
    CCommon::autoHideLoadingModal(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Zizir Orders"), QStringLiteral("My Order List"),
                                        nullptr, {new OrderCartButton}, nullptr, this));

    m_cards =
        new MenuCardGrid({.maxCardWidth = maxCardWidth, .spacing = cardSpacing, .cardHeight = cardHeight});
    m_cards->setObjectName(QStringLiteral("zizirOrderCards"));
    // Both fixed entries carry the code "Home", so the code doesn't tell the cards apart; the page
    // decides what a click opens.
    QList<UserAppDrawerMenuModel> entries{
        {.menuCode = QStringLiteral("Home"),
         .title = QStringLiteral("Main Menu"),
         .icon = QStringLiteral("home"),
         .page = AppPage::of<Pages::HomePage>()},
        {.menuCode = QStringLiteral("Home"),
         .title = QStringLiteral("Create Order"),
         .icon = QStringLiteral("format_list_bulleted"),
         .page = AppPage::of<Pages::ZizirOrderAddNew>()},
    };
    entries += AppDrawerMenus::getSubListZizirOrdering();
    for (const UserAppDrawerMenuModel &entry : entries) {
        // The page is copied into the callback, because `entry` refers to a local list that is
        // gone by the time a card is clicked.
        m_cards->addCard(new BHGMenuCardItem(entry, [page = entry.page] { AppShell::show(page); }));
    }
    // The stretch of 1 gives the cards all the height that the two bars leave.
    layout->addWidget(m_cards->inScrollArea(20), 1);
    layout->addWidget(new BottomNavBarZizirOrders({}, this));
}

#include "moc_ZizirOrderMain.cpp"
