// The signed-in shell as a user meets it: sign in through the real pages against the gateway stand-in,
// then cards, drawer, frames, sign-out and the window's close question.

#include "SampleProfiles.h"
#include "ScreenFixture.h"
#include "core/websocket/UserHub.h"
#include "core/websocket/UserHubSettings.h"
#include "data/AppBoxes.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/EquipmentMaintenance/Presentation/EquipmentMaintenance.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomManage.h"
#include "features/Home/Presentation/AuthenticatedAppDrawer.h"
#include "features/Home/Presentation/HomePage.h"
#include "features/Home/Presentation/ScaffoldResponsive.h"
#include "features/Home/Presentation/UserProfilePage.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/SystemSettings/Presentation/SystemsConfigurationPage.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BHGMenuCardItem.h"
#include "widgets/DisplayField.h"
#include "widgets/MenuCardGrid.h"
#include "widgets/PlaceholderPage.h"
#include "widgets/WsUserHub.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <functional>
#include <string_view>

using TestUtils::waitUntil;

namespace {

using namespace SampleProfiles;

// Drives the signed-in shell through its real sign-in pages against the simulated gateway. A test
// signs in first, then clicks cards or drawer rows by title and waits on the event loop until the
// expected page is on show. The helpers look up the shell and its page afresh at each call,
// because a move to another page deletes the one left; a raw pointer to a page or card must not be
// used after a move. Tests that outlive a page on purpose hold it in a QPointer.
class ShellScreens : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        storeServer();
        container.read(selectedAppDrawerMenuProvider).setOverlayHold(std::chrono::milliseconds(1));
        // A width of 1440 gives the desktop frame, which starts at 1280, so the drawer stands
        // beside the page and clickDrawerRow finds its list visible without opening it first.
        app->resize(1440, 900);
    }

    // Goes to the sign-in route by itself, so it works from any page and also for a second user in
    // the same test. A failed ASSERT leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on without a shell.
    void signIn(const Profile &profile)
    {
        navigator().replaceNamed(QStringLiteral("/login"));
        ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() && on("employeeIdField")->isVisible(); }));
        type("employeeIdField", QString::fromLatin1(profile.employeeId));
        QTest::keyClick(on("employeeIdField"), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPin>() && on("pinField")->hasFocus(); }));
        // The digits go to whichever widget has the focus, hence the wait for the focus above. No
        // Return follows them: entering the PIN must be enough to sign in.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(profile.pin));
        ASSERT_TRUE(waitUntil([this] { return shell() && body(); }));
        // A test that watches the overlay must see only its own move, so the overlay of the
        // sign-in has to be gone before this returns.
        ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    }

    // Null while another page is on top, such as the sign-in or configuration page. The waits use
    // that to tell when the shell is back.
    WidgetTree *shell() { return pageAs<WidgetTree>(); }
    QWidget *body() { return shell() ? shell()->currentPage() : nullptr; }
    QString placeholderTitle()
    {
        auto *placeholder = qobject_cast<PlaceholderPage *>(body());
        return placeholder ? placeholder->title() : QString();
    }

    // Null as long as the shell shows another page, so tests poll it to learn that the module has
    // opened.
    EquipmentMaintenance *emHome() { return qobject_cast<EquipmentMaintenance *>(body()); }

    // Titles come in the order findChildren meets the cards, so comparing the result with a list
    // checks the order as well as the content. Needs a page on show.
    QStringList cardTitles()
    {
        QStringList titles;
        for (auto *card : body()->findChildren<BHGMenuCardItem *>())
            titles << card->entry().title;
        return titles;
    }
    // Clicks the first card with this title. It returns straight after the click because that
    // starts a page change, and the remaining cards of the list belong to the page being left.
    // FAIL ends only this helper; the caller's next wait then fails too.
    void clickCard(const QString &title)
    {
        for (auto *card : body()->findChildren<BHGMenuCardItem *>()) {
            if (card->entry().title == title) {
                QTest::mouseClick(card, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "no card " << title.toStdString();
    }

    // The drawer's module rows ("Home" and the modules, no sub-entries or label).
    QStringList drawerModules()
    {
        QStringList titles;
        for (const DrawerRow &row : shell()->drawer()->rows()) {
            // Sub-entries such as "Manage Rooms" are rows as well, so without this filter the
            // result would vary with the module that is open.
            if (row.kind == DrawerRow::Kind::Home || row.kind == DrawerRow::Kind::Module)
                titles << row.title;
        }
        return titles;
    }
    // Takes a row's position in the drawer's rows as its row in the list's model, so the two must
    // keep the same order. With a duplicate title, as the shift lead has for Equipment
    // Maintenance, the first one is clicked.
    void clickDrawerRow(const QString &title)
    {
        QListView *list = shell()->drawer()->entryList();
        ASSERT_TRUE(list->isVisible());
        const QList<DrawerRow> rows = shell()->drawer()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].title == title) {
                const QModelIndex index = list->model()->index(i, 0);
                // visualRect gives viewport coordinates. For a row scrolled out of sight its
                // centre would lie outside the viewport and the click would miss, so the row is
                // brought into view first.
                list->scrollTo(index);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
                return;
            }
        }
        FAIL() << "no drawer row " << title.toStdString();
    }
    // The new page can already be on show while the overlay is still up. Tests therefore wait for
    // the page first and call this before the next click.
    void waitForMoves()
    {
        ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    }
    ScaffoldResponsive *scaffold() { return shell()->scaffold(); }
};

// The profiles sign in one after another in the same window, so cards or drawer rows left over
// from the previous user fail the next case.
TEST_F(ShellScreens, EachProfileSeesExactlyItsModulesOnHomeAndInTheDrawer)
{
    // The cards never include "Home", while the drawer starts with it in each case. A profile
    // without modules therefore expects no cards but still one drawer row.
    struct Case {
        const char *who;
        Profile profile;
        QStringList cards;
        QStringList drawer;
        QString welcome;
    };
    const Case cases[] = {
        {"administrator",
         admin,
         {"Manage Clients", "Equipment Maintenance", "Order Fullfillment", "Ordering"},
         {"Home", "Manage Clients", "Equipment Maintenance", "Order Fullfillment", "Ordering"},
         "Welcome, Marta Kovac"},
        {"clerk", clerk, {"Ordering"}, {"Home", "Ordering"}, "Welcome, Oliver Reyes"},
        {"technician",
         technician,
         {"Equipment Maintenance"},
         {"Home", "Equipment Maintenance"},
         "Welcome, Tomas Lindqvist"},
        {"fulfillment",
         fulfillment,
         {"Order Fullfillment"},
         {"Home", "Order Fullfillment"},
         "Welcome, Grace Okafor"},
        {"rows granting nothing", guest, {}, {"Home"}, "Welcome, Nadia Petrov"},
        {"no rows, no last name", noRows, {}, {"Home"}, "Welcome, Ivan"},
        // Home keeps the fixed order; the drawer follows the rights rows, duplicate included.
        {"shift lead",
         shiftLead,
         {"Manage Clients", "Equipment Maintenance", "Ordering"},
         {"Home", "Ordering", "Equipment Maintenance", "Manage Clients", "Equipment Maintenance"},
         "Welcome, Lena Hart"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        ASSERT_NO_FATAL_FAILURE(signIn(c.profile));
        ASSERT_TRUE(qobject_cast<HomePage *>(body()));
        EXPECT_EQ(body()->findChild<AppBarSubPage *>()->title(), c.welcome);
        EXPECT_EQ(body()->findChild<AppBarSubPage *>()->caption(), QStringLiteral("Tarnel Operations"));
        EXPECT_EQ(cardTitles(), c.cards);
        // The view for no modules must exist exactly when there are no cards, so this fails both
        // when it is missing for the guest and when it appears beside real cards.
        EXPECT_EQ(body()->findChild<QWidget *>(QStringLiteral("noModulesView")) != nullptr,
                  c.cards.isEmpty());
        EXPECT_EQ(drawerModules(), c.drawer);
        click("signOutButton");
        ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    }
}

TEST_F(ShellScreens, ModulesOpenByCardAndByDrawerAndHomeComesBack)
{
    ASSERT_NO_FATAL_FAILURE(signIn(admin));
    clickCard(QStringLiteral("Equipment Maintenance"));
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
    waitForMoves();
    EXPECT_TRUE(drawerModules().contains(QStringLiteral("Equipment Maintenance")));
    clickDrawerRow(QStringLiteral("Manage Rooms")); // a sub-entry of the open module
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<EmRoomManage *>(body()) != nullptr; }));
    waitForMoves();

    clickDrawerRow(QStringLiteral("Ordering"));
    // The ordering pages are told apart by object name instead of by type. The body is tested
    // first because it can be null.
    ASSERT_TRUE(
        waitUntil([this] { return body() && body()->objectName() == QStringLiteral("zizirOrderMain"); }));
    waitForMoves();
    clickDrawerRow(QStringLiteral("Pending Orders"));
    ASSERT_TRUE(
        waitUntil([this] { return body() && body()->objectName() == QStringLiteral("zizirOrderPending"); }));
    waitForMoves();

    clickDrawerRow(QStringLiteral("Home"));
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<HomePage *>(body()) != nullptr; }));
    EXPECT_EQ(cardTitles().size(), 4);
}

TEST_F(ShellScreens, ACardOpensByKeyboardAndShowsItsHoverLook)
{
    ASSERT_NO_FATAL_FAILURE(signIn(admin));
    // value(1) yields null when there are fewer than two cards, so the assertion below reports
    // that instead of an index running out of range.
    BHGMenuCardItem *card = body()->findChildren<BHGMenuCardItem *>().value(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->entry().title, QStringLiteral("Equipment Maintenance"));
    EXPECT_EQ(card->cursor().shape(), Qt::PointingHandCursor);
    card->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(card->isHovered()) << "a focused card looks hovered";
    QTest::keyClick(card, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
}

TEST_F(ShellScreens, APagesStateIsGoneAfterMovingAwayAndBack)
{
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    // A QPointer turns null when its widget is deleted, so the test can ask about the old page
    // without touching freed memory.
    QPointer<QWidget> home = body();
    // The mark lives on this one widget. If the shell kept or reused the page, the mark would
    // still be found at the end; a newly built home page returns an invalid QVariant for it.
    home->setProperty("visited", true);
    clickCard(QStringLiteral("Equipment Maintenance"));
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
    waitForMoves();
    EXPECT_TRUE(home.isNull()) << "the page left is deleted";
    clickDrawerRow(QStringLiteral("Home"));
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<HomePage *>(body()) != nullptr; }));
    EXPECT_FALSE(body()->property("visited").isValid());
}

// Counts the style changes its widgets receive.
struct StyleChanges : QObject {
    int count = 0;
    // Returning false passes each event on to its widget, so counting does not change how the page
    // behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

TEST_F(ShellScreens, ThePageLeftGoesWithoutBeingRestyledOnTheWay)
{
    // Taking a page out of the window would restyle each of its widgets just before it is deleted.
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    QPointer<QWidget> home = body();
    StyleChanges changes;
    home->installEventFilter(&changes);
    // An event filter sees only the events of the objects it is installed on, so the page's
    // descendants at all depths need it as well as the page itself.
    for (QWidget *widget : home->findChildren<QWidget *>())
        widget->installEventFilter(&changes);
    clickCard(QStringLiteral("Equipment Maintenance"));
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
    // The count is final only once the old page is deleted; checking it when the new page appears
    // could miss changes during the removal.
    ASSERT_TRUE(waitUntil([&home] { return home.isNull(); }));
    EXPECT_EQ(changes.count, 0);
}

// Notes, at each paint of the busy overlay, whether the page asked for is built yet.
struct OverlayPaints : QObject {
    // Must be set before the filter is installed, since calling an empty std::function at the
    // first paint would throw.
    std::function<bool()> pageBuilt;
    QList<bool> builtAtPaint;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            builtAtPaint << pageBuilt();
        return false;
    }
};

TEST_F(ShellScreens, TheOverlayIsDrawnBeforeThePageAskedForIsBuilt)
{
    // A page built and drawn in the same turn of the loop held it for longer than a frame.
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    auto *overlay = app->findChild<BusyOverlay *>(QStringLiteral("globalBusyOverlay"));
    ASSERT_TRUE(overlay);
    OverlayPaints paints;
    paints.pageBuilt = [this] { return emHome() != nullptr; };
    // Installed before the click so that the very first paint is caught, as that is the one the
    // test judges by.
    overlay->installEventFilter(&paints);
    clickCard(QStringLiteral("Equipment Maintenance"));
    // This check and the next run straight after the click with no wait between, so the click
    // itself has to show the overlay and leave the building of the page for later.
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(emHome(), nullptr) << "the page is built on a later turn";
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
    // first() must not be called on an empty list, and an overlay that was never painted would
    // prove nothing.
    ASSERT_FALSE(paints.builtAtPaint.isEmpty());
    EXPECT_FALSE(paints.builtAtPaint.first()) << "the page was built before the overlay was drawn";
}

TEST_F(ShellScreens, TheProfilePageShowsTheUserAndItsBackArrowGoesHome)
{
    ASSERT_NO_FATAL_FAILURE(signIn(shiftLead));
    // Another page is visited before the profile, so the back arrow is seen to lead to Home and
    // not to the page shown before.
    clickDrawerRow(QStringLiteral("Ordering"));
    ASSERT_TRUE(
        waitUntil([this] { return body() && body()->objectName() == QStringLiteral("zizirOrderMain"); }));
    waitForMoves();
    EXPECT_EQ(shell()->drawer()->findChild<QAbstractButton *>(QStringLiteral("drawerAvatar"))->text(),
              QStringLiteral("LH"));
    QTest::mouseClick(shell()->drawer()->findChild<QAbstractButton *>(QStringLiteral("drawerAvatar")),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<UserProfilePage *>(body()) != nullptr; }));
    waitForMoves();
    QStringList fields;
    for (auto *field : body()->findChildren<DisplayField *>())
        fields << field->label() + QStringLiteral(": ") + field->valueLabel()->text();
    EXPECT_EQ(fields,
              (QStringList{"Full Name: Lena Hart", "Employee ID: 5001", "Profile / Role: SHIFT_LEAD"}));
    // Five rows are "Home" and four module rows, with Equipment Maintenance counted twice for the
    // shift lead. The profile page must not shorten the drawer.
    EXPECT_EQ(drawerModules().size(), 5);
    QTest::mouseClick(body()->findChild<QAbstractButton *>(QStringLiteral("profileBackButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<HomePage *>(body()) != nullptr; }));
}

TEST_F(ShellScreens, SignOutAgainstARefusingServerStillEndsOnTheSignInPage)
{
    ASSERT_NO_FATAL_FAILURE(signIn(clerk));
    sim.setFault(LogoutRoute, GatewaySim::Fault::status(500, "down"));
    click("signOutButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    // Exactly one request: the refusal is neither retried nor allowed to hold the user in the
    // session.
    EXPECT_EQ(requestsTo(LogoutRoute), 1);
    EXPECT_FALSE(UserSession::current().user());
    EXPECT_EQ(bodiesOf(LogoutRoute)[0]["Remarks"], "");
    // The idle time-out of the ended session can no longer fire.
    EXPECT_TRUE(session().idleDetector().isPaused());
    // Closing the window no longer asks.
    app->close();
    // Checked without a wait, because a close that asked would leave the window visible with a
    // dialog.
    EXPECT_FALSE(app->isVisible());
    EXPECT_FALSE(TestUtils::visibleDialog());
}

// "No" is the default: Enter, which a user may press out of habit, keeps the window and what it holds.
TEST_F(ShellScreens, TheCloseQuestionKeepsTheWindowOnNoOnEnterAndOnEscape)
{
    ASSERT_NO_FATAL_FAILURE(signIn(clerk));
    for (const char *answer : {"No", "Enter", "Escape"}) {
        SCOPED_TRACE(answer);
        app->close();
        MessageDialog *dialog = TestUtils::waitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(),
                  WidgetTree::closeQuestion);
        auto *no = dialog->findChild<QPushButton *>(QStringLiteral("signOutNoButton"));
        ASSERT_TRUE(no);
        EXPECT_TRUE(no->isDefault());
        // The loop variable is a plain char pointer, so == between it and a literal would compare
        // addresses; the string_view makes it compare the text.
        if (answer == std::string_view("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (answer == std::string_view("Enter"))
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                            Qt::Key_Return);
        else
            QTest::mouseClick(no, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return TestUtils::visibleDialog() == nullptr; }));
        // The checks below are for things that must not happen. The extra turns of the event loop
        // give a wrongly started sign-out or close time to show itself.
        QTest::qWait(20);
        EXPECT_TRUE(app->isVisible());
        EXPECT_TRUE(shell());
        EXPECT_EQ(requestsTo(LogoutRoute), 0);
    }
}

TEST_F(ShellScreens, YesSignsOutKeepsWhatWasJustStoredAndClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(signIn(clerk));
    // Stored immediately before closing, so the value survives only if the close lets the write
    // reach the file.
    storeIdleTimeout(1234);
    app->close();
    MessageDialog *dialog = TestUtils::waitForDialog();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("signOutYesButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !app->isVisible(); }));
    EXPECT_EQ(overlays.last(), QStringLiteral("loading"));
    EXPECT_EQ(requestsTo(LogoutRoute), 1);
    EXPECT_FALSE(UserSession::current().user());
    // A restart reads the setting from the file.
    TestUtils::await(boxes.closeBox(AppBoxes::generalSettings));
    Box *reopened = TestUtils::await(boxes.openBox(AppBoxes::generalSettings));
    EXPECT_EQ(reopened->get(QStringLiteral("timeoutInSeconds")).toInt(), 1234);
}

TEST_F(ShellScreens, TheSecondUserOfARunSeesTheirOwnModulesAndStartsOnHome)
{
    ASSERT_NO_FATAL_FAILURE(signIn(admin));
    clickCard(QStringLiteral("Ordering"));
    ASSERT_TRUE(
        waitUntil([this] { return body() && body()->objectName() == QStringLiteral("zizirOrderMain"); }));
    waitForMoves();
    click("signOutButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    // The administrator signed out while on the ordering page. That selection must not carry over
    // to the next user.
    EXPECT_TRUE(qobject_cast<HomePage *>(body()));
    EXPECT_EQ(cardTitles(), QStringList{"Equipment Maintenance"});
    EXPECT_EQ(drawerModules(), (QStringList{"Home", "Equipment Maintenance"}));
}

TEST_F(ShellScreens, TheFourFramesKeepTheSameAppBarDrawerAndPage)
{
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    // These pointers are taken once and compared after each resize, which proves that the frames
    // rearrange the same widgets instead of building new ones.
    QWidget *appBar = scaffold()->appBar();
    QWidget *drawer = scaffold()->drawer();
    QWidget *page = body();
    QWidget *hub = shell()->hubSlot();
    // The pairs stand on both sides of each limit: 599 and 600, 899 and 900, 1279 and 1280. The
    // last step drops from desktop straight to mobile, skipping the tablet frames.
    const std::pair<int, ScreenSize> widths[] = {{599, ScreenSize::mobile},
                                                 {600, ScreenSize::tabletPortrait},
                                                 {899, ScreenSize::tabletPortrait},
                                                 {900, ScreenSize::tabletLandscape},
                                                 {1279, ScreenSize::tabletLandscape},
                                                 {1280, ScreenSize::desktop},
                                                 {390, ScreenSize::mobile}};
    for (const auto &[width, size] : widths) {
        app->resize(width, 800);
        ASSERT_TRUE(waitUntil([&] { return scaffold()->frame() == size; })) << width;
        EXPECT_EQ(scaffold()->appBar(), appBar);
        EXPECT_EQ(scaffold()->drawer(), drawer);
        EXPECT_EQ(body(), page);
        EXPECT_EQ(shell()->hubSlot(), hub);
        EXPECT_TRUE(appBar->isAncestorOf(hub));
        EXPECT_EQ(drawer->isVisible(), size == ScreenSize::desktop) << width;
    }
    app->resize(1280, 800);
    ASSERT_TRUE(waitUntil([&] { return drawer->isVisible(); }));
    EXPECT_EQ(drawer->parentWidget()->width(), 300);
}

TEST_F(ShellScreens, ToggleMenuOpensTheSlideInDrawerOrHidesTheSidebar)
{
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    QWidget *drawer = scaffold()->drawer();
    // Two clicks here hide the sidebar and show it again. The third, on the narrow frame, opens
    // the slide-in drawer but also flips the flag back to hidden, which the last check of this
    // test reads.
    click("toggleMenuButton");
    EXPECT_FALSE(drawer->isVisible()) << "the desktop sidebar hides";
    click("toggleMenuButton");
    EXPECT_TRUE(drawer->isVisible());

    app->resize(390, 800);
    ASSERT_TRUE(waitUntil([&] { return scaffold()->frame() == ScreenSize::mobile; }));
    click("toggleMenuButton");
    ASSERT_TRUE(waitUntil([&] { return drawer->isVisible(); }));
    EXPECT_TRUE(scaffold()->isDrawerOpen());
    EXPECT_EQ(QApplication::focusWidget(), shell()->drawer()->entryList())
        << "the keyboard goes on in the drawer";
    // Choosing a row shows the page and leaves the drawer open.
    clickDrawerRow(QStringLiteral("Equipment Maintenance"));
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
    EXPECT_TRUE(scaffold()->isDrawerOpen());
    waitForMoves();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !drawer->isVisible(); }));
    // The flag flipped on the narrow frame too: widened, the desktop frame has no sidebar.
    app->resize(1440, 800);
    ASSERT_TRUE(waitUntil([&] { return scaffold()->frame() == ScreenSize::desktop; }));
    EXPECT_FALSE(drawer->isVisible());
}

TEST_F(ShellScreens, SettingsOpensTheConfigurationPageAboveTheShell)
{
    ASSERT_NO_FATAL_FAILURE(signIn(technician));
    click("settingsButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<SystemsConfigurationPage>() != nullptr; }));
    // The shell stays on the stack beneath the configuration page, so Escape returns to it without
    // building a new one.
    EXPECT_EQ(navigator().depth(), 2);
    QTest::keyClick(page(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return shell() != nullptr; }));
}

TEST(MenuCardGridTest, ColumnsAreTheWidthOver172RoundedUp)
{
    // 172 still fits one column and 173 needs two; 1000 / 172 is about 5.8, which gives six. A
    // width of 0 would round to no columns, so the result has a minimum of one.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {172, 1}, {173, 2}, {344, 2}, {345, 3}, {1000, 6}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(MenuCardGrid::columnsFor(width), columns) << width;
}

TEST(HomePageTest, WelcomeUsesTheTrimmedName)
{
    EXPECT_EQ(HomePage::welcomeTitle(QStringLiteral("Ivan ")), QStringLiteral("Welcome, Ivan"));
    // A name of blanks only is empty once trimmed, and then the comma goes as well.
    EXPECT_EQ(HomePage::welcomeTitle(QStringLiteral(" ")), QStringLiteral("Welcome"));
}

TEST_F(ShellScreens, TheTitleRowConnectsTheUserToTheHubOnceAcrossFramesUntilSignOut)
{
    // Host and delay are set before the sign-in because the title row starts connecting once the
    // shell appears.
    UserHubSettings &hubSettings = container.read(userHubSettingsProvider);
    hubSettings.hubHost = [this] { return sim.address(); };
    hubSettings.startDelay = std::chrono::milliseconds(10);
    ASSERT_NO_FATAL_FAILURE(signIn(admin));
    auto *hub = shell()->hubSlot()->findChild<WsUserHub *>(QStringLiteral("wsUserHub"));
    ASSERT_TRUE(hub);
    ASSERT_TRUE(waitUntil([&] { return hub->property("connected").toBool(); }));
    EXPECT_TRUE(hub->isVisible());
    // The hub's greeting answers the announcement, a round trip after the connection is up.
    EXPECT_TRUE(waitUntil(
        [&] { return hub->toolTip().contains(QStringLiteral("✅ Successfully connected to hub!")); }));
    ASSERT_TRUE(waitUntil([&] { return sim.hub().invocationsOf(UserHub::ConnectMethod).size() == 1; }));
    EXPECT_EQ(sim.hub().invocationsOf(UserHub::ConnectMethod)[0],
              HubJson::array({"Marta Kovac (mobile)", "1", 2}));

    // One width for each frame: 390 is mobile, 700 tablet portrait, 1000 tablet landscape and 1440
    // desktop.
    for (const int width : {390, 700, 1000, 1440}) {
        app->resize(width, 800);
        QTest::qWait(30);
    }
    // Still one negotiation after all four frames means that the connection was kept, not dropped
    // and quickly made again, which the connected property alone would not reveal.
    EXPECT_EQ(sim.hub().negotiations(), 1);
    EXPECT_TRUE(hub->property("connected").toBool());

    click("signOutButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return sim.hub().connectedClients() == 0; }));
}

// The hub was down when the shell appeared; once the server answers the user's calls again, the title row
// connects and says so without a new sign-in.
TEST_F(ShellScreens, TheTitleRowConnectsOnceTheServerIsBack)
{
    UserHubSettings &hubSettings = container.read(userHubSettingsProvider);
    hubSettings.hubHost = [this] { return sim.address(); };
    hubSettings.startDelay = std::chrono::milliseconds(10);
    sim.hub().setRefusing(true);
    ASSERT_NO_FATAL_FAILURE(signIn(admin));
    auto *hub = shell()->hubSlot()->findChild<WsUserHub *>(QStringLiteral("wsUserHub"));
    ASSERT_TRUE(hub);
    // Disconnected alone could also describe a connection not yet tried, so the wait asks for at
    // least one negotiation too; together they mean an attempt was made and failed.
    ASSERT_TRUE(waitUntil([&] {
        return sim.hub().negotiations() >= 1 &&
               hub->hub().connection()->state() == HubConnection::State::Disconnected;
    }));
    EXPECT_EQ(hub->accessibleName(), QStringLiteral("User hub: not connected"));

    sim.hub().setRefusing(false);
    // The moves from here to the rooms page make the user's calls to the server, and their answers
    // are what prompts the title row to connect again.
    clickCard(QStringLiteral("Equipment Maintenance"));
    ASSERT_TRUE(waitUntil([this] { return emHome() != nullptr; }));
    waitForMoves();
    clickDrawerRow(QStringLiteral("Manage Rooms"));
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<EmRoomManage *>(body()) != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return hub->property("connected").toBool(); }));
    EXPECT_EQ(hub->accessibleName(), QStringLiteral("User hub: connected"));
    // One announcement in all: the refused attempt must not leave a second one behind.
    EXPECT_TRUE(waitUntil([&] { return sim.hub().invocationsOf(UserHub::ConnectMethod).size() == 1; }));
}

TEST_F(ShellScreens, WithoutAHubHostTheTitleRowShowsNoHubAndNothingConnects)
{
    container.read(userHubSettingsProvider).startDelay = std::chrono::milliseconds(10);
    ASSERT_NO_FATAL_FAILURE(signIn(clerk));
    auto *hub = shell()->hubSlot()->findChild<WsUserHub *>(QStringLiteral("wsUserHub"));
    ASSERT_TRUE(hub);
    // Ten times the start delay, so an attempt to connect would have reached the server by now.
    QTest::qWait(100);
    EXPECT_FALSE(hub->isVisible());
    EXPECT_EQ(sim.hub().negotiations(), 0);
    EXPECT_FALSE(feedback.shown.join(' ').contains(QStringLiteral("error:")));
}

} // namespace
