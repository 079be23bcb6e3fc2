/*
 * Fills the shell's first page in one pass in the constructor: a title bar with the welcome, then
 * either a notice or a grid with a card per module. The module list decides between the two and
 * also gives the order of the cards. A card's click hands its page to AppShell, so this widget
 * keeps no state and does no navigation itself.
 */
#include "HomePage.h"

#include "core/session/UserSession.h"
#include "features/Home/State/AppDrawerMenus.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BHGMenuCardItem.h"
#include "widgets/MenuCardGrid.h"
#include "widgets/NoAccessView.h"

#include <QScrollArea>
#include <QVBoxLayout>

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Tarnel Operations"),
                                        welcomeTitle(UserSession::current().currentUserFullName())));

    const QList<UserAppDrawerMenuModel> modules = AppDrawerMenus::mainAppDrawerList();
    if (modules.isEmpty()) {
        auto *none = new NoAccessView(QStringLiteral("No modules available"));
        none->setObjectName(QStringLiteral("noModulesView"));
        layout->addWidget(none, 1);
        return;
    }
    auto *grid = new MenuCardGrid;
    grid->setObjectName(QStringLiteral("homeCards"));
    for (const UserAppDrawerMenuModel &module : modules) {
        // The page is copied into the handler because `module` refers to an element of a local
        // list that is gone by the time a card is clicked.
        grid->addCard(new BHGMenuCardItem(module, [page = module.page] { AppShell::show(page); }));
    }
    layout->addWidget(grid->inScrollArea(20), 1);
}

QString HomePage::welcomeTitle(const QString &fullName)
{
    // Trimming comes before the test, so a name made up of blanks gives plain "Welcome" and not a
    // greeting with nothing after the comma.
    const QString name = fullName.trimmed();
    return name.isEmpty() ? QStringLiteral("Welcome") : QStringLiteral("Welcome, ") + name;
}

#include "moc_HomePage.cpp"
