// The module's home cards and its bottom bar, in the shell against the gateway stand-in.

#include "EmScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EMEquipments.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentView.h"
#include "features/EquipmentMaintenance/Presentation/EquipmentMaintenance.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/EmHolidayAdd.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/EmHolidayManage.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"
#include "lib/ui/CurvedNavigationBar.h"
#include "widgets/BHGMenuCardItem.h"

#include <QPointer>

using TestUtils::waitUntil;

namespace {

// Reaches the active tab in two ways: as the state held in the container, and as the index the bar
// on the page shows. The tests compare both.
class EmNavigation : public EmScreenFixture {
protected:
    SelectedEquipmentMaintenancePage &tab() { return container.read(selectedEquipmentMaintenancePage); }
    QList<BHGMenuCardItem *> cards() { return body()->findChildren<BHGMenuCardItem *>(); }
    CurvedNavigationBar *bar() { return inBody<EMBottomNavbar>("emBottomNavbar")->bar(); }
    // The tabs are areas of a single widget, so the click goes to the centre of the tab's
    // rectangle. The bar is looked up anew because each page has its own.
    void tapTab(int index)
    {
        CurvedNavigationBar *tabs = bar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }
};

} // namespace

TEST_F(EmNavigation, AProfileWithoutRightsSeesAllSevenCardsAndEachOpensItsPage)
{
    struct Case {
        QString title;
        QString page;
    };
    const Case cases[] = {
        {"Main Menu", "HomePage"},
        {"Manage Locations", "EmLocationManage"},
        {"Manage Rooms", "EmRoomManage"},
        {"Preventive Maintenance", "EmPMScheduleManage"},
        {"Generate Work Orders", "EmWorkOrderBatch"},
        {"Equipments", "EMEquipments"},
        {"Holiday Calendar", "EmHolidayManage"},
    };
    signIn(SampleProfiles::guest);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Starts from a tab other than the first, so the 0 expected below shows that opening the
        // home page set it.
        tab().setState(3);
        ASSERT_TRUE(open<EquipmentMaintenance>(AppPage::of<Pages::EquipmentMaintenance>()));
        EXPECT_EQ(tab().state(), 0) << "the home page is the bar's first tab";
        QStringList titles;
        for (BHGMenuCardItem *card : cards())
            titles << card->entry().title;
        ASSERT_EQ(titles.size(), 7);
        // Cards are matched by title and not by position, so the table's order need not follow the
        // page's.
        BHGMenuCardItem *card = cards().at(int(titles.indexOf(c.title)));
        EXPECT_EQ(card->height(), 140);
        QTest::mouseClick(card, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return shownPage() == c.page; }));
        waitForMoves();
    }
}

TEST_F(EmNavigation, EachTabShowsItsPageAlsoTheActiveOneAndTheHolidayPagesKeepTheTab)
{
    // The cases form a chain: the tab tapped in one is the active tab of the next, 0 to 3 to 1 to
    // 2, so they cannot be reordered on their own.
    struct Case {
        int activeBefore;
        int tapped;
        QString page;
    };
    // The home page's tab is active first: tapping it must show its page once more.
    const Case cases[] = {
        {0, 0, "EquipmentMaintenance"},
        {0, 3, "EMMaintenanceSchedule"}, // the old schedule page, not the preventive-maintenance list
        {3, 1, "EmWorkOrderMain"},
        {1, 2, "EMEquipments"},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tapped);
        // Even tabs are tapped from the holiday list and odd ones from the form, so both pages are
        // shown to keep the active tab and to react to a tap.
        const bool onList = c.tapped % 2 == 0;
        if (onList)
            ASSERT_TRUE(open<EmHolidayManage>(AppPage::of<Pages::EmHolidayManage>()));
        else
            ASSERT_TRUE(open<EmHolidayAdd>(AppPage::of<Pages::EmHolidayAdd>()));
        EXPECT_EQ(bar()->currentIndex(), c.activeBefore);
        // The page's name alone would not show that the old widget has gone. The guarded pointer
        // turns null when it is destroyed.
        const QPointer<QWidget> before = body();
        tapTab(c.tapped);
        ASSERT_TRUE(waitUntil([&] { return shownPage() == c.page && before.isNull(); }));
        EXPECT_EQ(tab().state(), c.tapped);
        waitForMoves();
    }
}

TEST_F(EmNavigation, TheEquipmentListMarksItsTabAndTheEquipmentViewKeepsTheActiveOne)
{
    signIn();
    // Any tab but 2 would do; it makes the change to the equipment tab visible.
    tab().setState(3);
    ASSERT_TRUE(open<EMEquipments>(AppPage::of<Pages::EMEquipments>()));
    EXPECT_EQ(tab().state(), 2);
    EXPECT_EQ(bar()->currentIndex(), 2);
    waitForMoves();

    // Opening the view must leave this 1 alone, whereas opening the list moved the tab to 2.
    tab().setState(1);
    ASSERT_TRUE(open<EmEquipmentView>(AppPage::of(Pages::EmEquipmentView{.equipment = {.id = 1}})));
    EXPECT_EQ(tab().state(), 1);
    EXPECT_EQ(bar()->currentIndex(), 1);
}

using EmBottomBarTap = ClientFixture;

TEST_F(EmBottomBarTap, TheShellIsAskedFirstThenTheCallerThenTheTabMoves)
{
    // No root window here: the run's shell is registered as the window registers it.
    container.read(shellKeyProvider).set(&container.read(selectedAppDrawerMenuProvider));
    // Shortens the time the overlay is held, so the move finishes soon enough for the wait at the
    // end.
    container.read(selectedAppDrawerMenuProvider).setOverlayHold(std::chrono::milliseconds(1));
    SelectedEquipmentMaintenancePage &tab = container.read(selectedEquipmentMaintenancePage);
    QString shownWhenTold;
    int tabWhenTold = -1;
    QList<int> told;
    // Records what the callback can see at the moment it is called. The shell must already have
    // the new page selected while the tab still has its old value, which fixes the order of the
    // three steps.
    const auto onTap = [&](int index) {
        told << index;
        const int selected = container.read(selectedAppDrawerMenuProvider).state();
        shownWhenTold = PagesUtility::pageListMainMenu().value(selected).name();
        tabWhenTold = tab.state();
    };
    tab.tap(3, onTap);
    EXPECT_EQ(told, QList<int>{3});
    EXPECT_EQ(shownWhenTold, QStringLiteral("EMMaintenanceSchedule"));
    EXPECT_EQ(tabWhenTold, 0);
    EXPECT_EQ(tab.state(), 3);

    // An index without a page stops the tap before the callback, so `told` keeps its single entry
    // and the tab stays at 3.
    tab.tap(14, onTap); // beyond the module's page list
    EXPECT_EQ(told, QList<int>{3});
    EXPECT_EQ(tab.state(), 3);
    // The shell's move ends on its own, after the tap.
    EXPECT_TRUE(waitUntil([&] { return feedback.shown.contains(QStringLiteral("idle")); }));
}

TEST(EmBottomBarLook, CompactBelow700)
{
    struct Case {
        int width;
        bool compact;
        CurvedNavigationBar::Metrics metrics;
    };
    // 699 and 700 lie on either side of the limit, and 360 comes after the wide case to show that
    // the same bar returns to its compact form.
    const Case cases[] = {
        {699, true, {.height = 48, .curveSize = 48, .raise = 15}},
        {700, false, {.height = 50, .curveSize = 80, .raise = 25}},
        {360, true, {.height = 48, .curveSize = 48, .raise = 15}},
    };
    // Declared before the bar, so it is there when the bar is built and is destroyed after it.
    ProviderContainer container;
    EMBottomNavbar navbar;
    navbar.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        navbar.resize(c.width, navbar.height());
        EXPECT_EQ(navbar.navStyle().compact, c.compact);
        EXPECT_EQ(navbar.bar()->metrics().height, c.metrics.height);
        EXPECT_EQ(navbar.bar()->metrics().curveSize, c.metrics.curveSize);
        EXPECT_EQ(navbar.bar()->metrics().raise, c.metrics.raise);
        // The widget is as tall as the bar plus the part raised above it: 48 + 15 = 63 when
        // compact and 50 + 25 = 75 otherwise.
        EXPECT_EQ(navbar.height(), c.metrics.height + c.metrics.raise);
    }
}
