/*
 * Walks the real application window from the splash through server setup, employee ID and PIN to
 * the home page, against a simulated server. Cases put a page in place with the navigator, type
 * and click as a user would, then wait for the next page, since calls and page changes finish in
 * the event loop. Server faults must be set before the step that makes the call. What the user was
 * told is read from the recorded bars and overlays, and what reached the server from the request
 * counts. The last cases repeat whole sign-ins, in separate runs and at every look.
 */
#include "ScreenFixture.h"
#include "core/session/UserSession.h"

#include "core/CCommon.h"
#include "core/connectivity/GatewayNetwork.h"
#include "core/connectivity/ServerCheck.h"
#include "core/navigation/AppNavigator.h"
#include "core/settings/GeneralSettingsModel.h"
#include "data/AppBoxes.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Auth/Presentation/LoginConnectionBanner.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPageDesktop.h"
#include "features/Auth/Presentation/LoginPageForm.h"
#include "features/Auth/Presentation/LoginPageMobile.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/Auth/Presentation/LoginPinForm.h"
#include "features/Auth/Presentation/LoginSettings.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/MenuListProvider.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "features/Splash/Presentation/SplashScreen.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "lib/boxstore/BoxFiles.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/PinCodeField.h"
#include "widgets/BhgLogoLottie.h"
#include "widgets/ResponsiveBuilder.h"

#include "CloseNotifyRelay.h"
#include "TestDeployment.h"
#include "core/settings/GeneralSettings.h"

#include <QCoroTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using TestUtils::waitUntil;

namespace {

// Every stage lasts a few milliseconds at most, so the splash hands over almost at once. A case
// that has to look at the splash itself copies this and lengthens the hold.
const SplashTimings quick{std::chrono::milliseconds(1), std::chrono::milliseconds(1),
                          std::chrono::milliseconds(5), std::chrono::milliseconds(5),
                          std::chrono::milliseconds(1), std::chrono::milliseconds(0)};

// A start-up result that is ready without waiting. Status 1 leads the splash to sign-in; the cases
// use 0 for a client with no stored address.
QCoro::Task<BaseResult> resultNow(int status)
{
    co_return BaseResult{status, status == 1 ? QStringLiteral("OK") : QStringLiteral("NO_ENDPOINT"), {}};
}

QCoro::Task<BaseResult> failingResult()
{
    throw std::runtime_error("start-up failed");
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call itself, before any splash existed, instead of being kept in the task for the splash
    // to meet.
    co_return BaseResult{};
}

QByteArray mappedFiles()
{
    // The kernel's list of files mapped into this process. It is empty when it cannot be read, so
    // a case must check for that before taking a missing name as proof that a library is not
    // loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Read once, before any case can show the splash: a loaded library stays mapped.
const QByteArray mappedAtStart = mappedFiles();

// Sample employees of the stand-in.
const QString employeeId = QStringLiteral("1201");
const QString rightPin = QStringLiteral("2468");
// As long as the right PIN, because a shorter one is never sent to be checked.
const QString wrongPin = QStringLiteral("9999");

class SignInScreens : public ScreenFixture {
protected:
    // False while another page is current, so it can be polled across a page change.
    bool bannerIs(LoginConnectionBanner::ConnStatus status)
    {
        auto *login = pageAs<LoginPage>();
        return login && login->connStatus() == status;
    }
    // Gives the text only while the label is visible: an empty answer means that the user sees no
    // message, whatever the hidden label still holds.
    QString pinError()
    {
        auto *label = on<QLabel>("pinError");
        return label && label->isVisible() ? label->text() : QString();
    }
    // Empty when there is no page or the page has no responsive frame. An empty optional equals no
    // size class, so a wait on it simply goes on.
    std::optional<ScreenSize> screenSize()
    {
        auto *frames = page() ? page()->findChild<ResponsiveBuilder *>() : nullptr;
        return frames ? frames->screenSize() : std::nullopt;
    }
    // Across the width classes, one after the other, while a call is in flight.
    void resizeThroughEveryWidthClass()
    {
        for (const int width : {390, 700, 1000, 1440}) {
            app->resize(width, 800);
            // Each width is waited for before the next is set; otherwise only the last one might
            // ever be laid out.
            ASSERT_TRUE(waitUntil([&] { return screenSize() == screenSizeOf(width); })) << width;
        }
    }
    // Needs the sign-in page to be current and ends on the PIN page. A failed ASSERT leaves only
    // this helper, and the calling case runs on.
    void enterEmployeeId()
    {
        type("employeeIdField", employeeId);
        QTest::keyClick(on("employeeIdField"), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPin>() != nullptr; }));
    }
};

TEST_F(SignInScreens, RootWindowStartsOnTheSplash)
{
    EXPECT_TRUE(pageAs<SplashScreen>());
    EXPECT_EQ(navigator().depth(), 1);
}

TEST_F(SignInScreens, SplashShowsTheWholeLogoAtSize180)
{
    SplashTimings longHold = quick;
    longHold.logo = std::chrono::milliseconds(30);
    // An hour's hold keeps the splash from handing over while the case looks at it.
    longHold.hold = std::chrono::hours(1);
    auto *splash = new SplashScreen(resultNow(1), longHold);
    navigator().replace(splash);
    auto *logo = splash->findChild<BhgLogoLottie *>(QStringLiteral("bhgLogoLottie"));
    ASSERT_TRUE(logo);
    // Laid out like any logo of size 180: the canvas's proportions kept, 180 high.
    EXPECT_EQ(logo->sizeHint(), BhgLogoLottie(180).size());
    // The logo grows from 0.7 of that (never squeezed into a square) to all of it.
    EXPECT_EQ(logo->size(), QSize(158, 126));
    // The canvas is 5 to 4, so 180 high means 225 wide. The start size above is 0.7 of that: 157.5
    // x 126, rounded to 158 x 126.
    EXPECT_TRUE(waitUntil([logo] { return logo->size() == QSize(225, 180); }));
}

TEST_F(SignInScreens, SplashAnimatesItsLogoWithRlottieLoadedAfterItsFirstPaint)
{
    // An unreadable list would make the next check pass for nothing.
    ASSERT_FALSE(mappedAtStart.isEmpty());
    // Fails if the program is linked to the library, since it would then be mapped from the start.
    EXPECT_FALSE(mappedAtStart.contains("/librlottie.so"));
    SplashTimings longHold = quick;
    longHold.hold = std::chrono::hours(1);
    auto *splash = new SplashScreen(resultNow(1), longHold);
    navigator().replace(splash);
    auto *logo = splash->findChild<BhgLogoLottie *>(QStringLiteral("bhgLogoLottie"));
    ASSERT_TRUE(logo);
    ASSERT_TRUE(waitUntil([logo] { return logo->isAnimated(); }));
    EXPECT_EQ(logo->frameCount(), 27);
    // Looked for only after the logo is animated, which is when the library must have been loaded.
    EXPECT_TRUE(mappedFiles().contains("/librlottie.so"));
}

TEST_F(SignInScreens, SplashLeadsToServerSetupWithoutAStoredAddressOrWhenStartUpFails)
{
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types and could not share this list otherwise. Each turn calls its function for a new task,
    // as a splash takes over the one it is given.
    for (auto *result : {+[] { return resultNow(0); }, +[] { return failingResult(); }}) {
        navigator().replace(new SplashScreen(result(), quick));
        ASSERT_TRUE(waitUntil([this] { return pageAs<LoginSettings>() != nullptr; }));
    }
}

TEST_F(SignInScreens, SplashWaitsForTheStartUpResult)
{
    storeServer();
    // Handed over as a parameter because a coroutine copies its parameters into its own frame,
    // while captures stay in the lambda object. The flag thus lives as long as the waiting task,
    // even if a failed assertion ends the case early.
    auto released = std::make_shared<bool>(false);
    auto result = [](std::shared_ptr<bool> released) -> QCoro::Task<BaseResult> {
        while (!*released)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return BaseResult{1, QStringLiteral("OK"), {}};
    };
    navigator().replace(new SplashScreen(result(released), quick));
    QTest::qWait(100); // well past the quick intro
    EXPECT_TRUE(pageAs<SplashScreen>());
    *released = true;
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
}

TEST_F(SignInScreens, SplashBuildsTheSignInPageUnseenDuringItsHold)
{
    storeServer();
    SplashTimings longHold = quick;
    longHold.hold = std::chrono::hours(1);
    navigator().replace(new SplashScreen(resultNow(1), longHold));
    // Built and laid out (its frame chosen for the window's width) while the splash still shows.
    LoginPage *ahead = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Searched for in the whole window and not through the current page, which is still the
        // splash.
        ahead = app->findChild<LoginPage *>();
        auto *frames = ahead ? ahead->findChild<ResponsiveBuilder *>() : nullptr;
        return frames && frames->screenSize() == screenSizeOf(app->width());
    }));
    EXPECT_TRUE(pageAs<SplashScreen>());
    // Being found is not enough: a page built ahead must not cover the splash, nor count as a step
    // in the navigator's history.
    EXPECT_FALSE(ahead->isVisible());
    EXPECT_EQ(navigator().depth(), 1);
}

// A page opened over the splash before its hand-over stays: the hand-over replaces only the splash.
TEST_F(SignInScreens, SplashLeavesAPageOpenedOverItInPlace)
{
    storeServer();
    navigator().replace(new SplashScreen(resultNow(1), quick));
    auto *over = new QWidget;
    // Becomes null if the page is deleted, which tells a page that was kept from one that was
    // removed.
    const QPointer<QWidget> kept(over);
    navigator().push(over);
    // The sign-in page exists once the splash has prepared its hand-over, so the wait after this
    // covers the moment when the replacement would happen.
    ASSERT_TRUE(waitUntil([this] { return app->findChild<LoginPage *>() != nullptr; }));
    QTest::qWait(100); // well past the quick hand-over
    ASSERT_TRUE(kept);
    EXPECT_EQ(navigator().currentPage(), over);
}

TEST_F(SignInScreens, SplashLeadsToSignInWhenAnAddressIsStored)
{
    storeServer();
    navigator().replace(new SplashScreen(resultNow(1), quick));
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
}

// A settings box whose latest change was cut at opening (a damaged frame, or one a newer version wrote)
// gives an older server address: the user is told once, on the page after the splash.
TEST_F(SignInScreens, SplashTellsOnceThatTheSettingsCameBackFromAnEarlierState)
{
    const QString dir = boxes.homeDir();
    const struct {
        const char *name;
        std::optional<TestUtils::FrameDamage> damage;
    } cases[] = {
        {"sound file", std::nullopt},
        {"flipped byte", TestUtils::FrameDamage::FlippedByte},
        {"unknown value type", TestUtils::FrameDamage::UnknownValueType},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one window and one record of bars; a bar left over from the last row
        // would be counted in this one.
        app->messageBars()->dismiss(true);
        bars.clear();
        // The simulator's address is stored first and a second one after it, so the second is the
        // last frame in the file. Closing the box lets the file be damaged from outside, and
        // opening it again cuts that frame, which leaves the simulator's address.
        storeServer();
        TestUtils::await(boxes.box(AppBoxes::generalSettings)
                             .put(GeneralSettingsKeys::endpointIpAddress, QStringLiteral("10.9.9.9")));
        TestUtils::await(boxes.closeBox(AppBoxes::generalSettings));
        if (c.damage) {
            ASSERT_TRUE(TestUtils::damageLastBoxFrame(
                BoxFiles::dataPath(dir, AppBoxes::generalSettings.toLower()), *c.damage));
        }
        TestUtils::await(boxes.openBox(AppBoxes::generalSettings));
        const QStringList told = c.damage ? QStringList{GeneralSettings::restoredText} : QStringList{};

        // Two splashes over one opened box. The record of bars is not cleared between them, so a
        // second telling would make two entries and fail the comparison.
        for (int run = 0; run < 2; ++run) {
            navigator().replace(new SplashScreen(resultNow(1), quick));
            ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
            EXPECT_EQ(bars, told);
            // Nothing may be waiting its turn either, as it would be shown later.
            EXPECT_EQ(app->messageBars()->queuedCount(), 0);
        }
        // The sound file still gives the second address, a damaged one the address stored before
        // it.
        EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress,
                  c.damage ? sim.address() : QStringLiteral("10.9.9.9"));
    }
}

TEST_F(SignInScreens, FirstRunConnectStoresTheAddressAndOpensSignIn)
{
    navigator().replace(new LoginSettings);
    auto *address = on<QLineEdit>("serverAddressField");
    ASSERT_TRUE(waitUntil([address] { return address->hasFocus(); }));
    EXPECT_EQ(address->text(), QString());
    EXPECT_EQ(on<QLineEdit>("apiPathField")->text(), QStringLiteral("/MobileApi/api"));

    QTest::keyClicks(address, sim.address());
    QTest::keyClick(address, Qt::Key_Return); // Enter in the field connects
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/login"));
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, sim.address());
    ASSERT_TRUE(waitUntil([this] { return bannerIs(LoginConnectionBanner::ConnStatus::ok); }));
    // Connecting makes one check and the sign-in page's banner makes another of its own, so one
    // request here would mean that one of them was skipped.
    EXPECT_EQ(requestsTo(QStringLiteral("/Authenticate/ConnectionCheck")), 2)
        << "setup, then the sign-in page";
    EXPECT_EQ(overlays, QStringList{QStringLiteral("Connecting...")});
}

TEST_F(SignInScreens, ServerSetupKeepsTheTypedAddressAcrossLayouts)
{
    navigator().replace(new LoginSettings);
    type("serverAddressField", QStringLiteral("10.0.0.5"));
    app->resize(390, 844);
    ASSERT_TRUE(waitUntil([this] { return screenSize() == ScreenSize::mobile; }));
    EXPECT_EQ(on<QLineEdit>("serverAddressField")->text(), QStringLiteral("10.0.0.5"));
}

TEST_F(SignInScreens, AResizeDuringTheServerCheckKeepsTheAddressAndStillLandsOnSignIn)
{
    sim.setFault(CheckRoute, GatewaySim::Fault::delay(400));
    navigator().replace(new LoginSettings);
    type("serverAddressField", sim.address());
    // Becomes null if the field is deleted. Comparing it below therefore shows that the resizes
    // kept the very same field, not a new one filled with the same text.
    QPointer<QWidget> form = on("serverAddressField");
    click("connectButton");
    resizeThroughEveryWidthClass();
    // A count above 0 would mean that the check ended before the last resize, and the case would
    // no longer test a resize during the call.
    EXPECT_EQ(requestsTo(CheckRoute), 0) << "the check was still in flight";
    EXPECT_EQ(on<QLineEdit>("serverAddressField"), form.data()) << "the same field all along";
    EXPECT_EQ(on<QLineEdit>("serverAddressField")->text(), sim.address());
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, sim.address());
}

TEST_F(SignInScreens, ConnectWithAnEmptyAddressShowsTheMessageAndChecksNothing)
{
    navigator().replace(new LoginSettings);
    click("connectButton");
    ASSERT_TRUE(waitUntil([this] { return on<QLabel>("serverAddressError")->isVisible(); }));
    EXPECT_EQ(on<QLabel>("serverAddressError")->text(), QStringLiteral("Enter the server endpoint address"));
    EXPECT_EQ(requestsTo(QStringLiteral("/Authenticate/ConnectionCheck")), 0);
    EXPECT_TRUE(pageAs<LoginSettings>());
}

TEST_F(SignInScreens, FailedConnectShowsTheErrorAlertAndKeepsTheTypedAddress)
{
    sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::dropped());
    navigator().replace(new LoginSettings);
    type("serverAddressField", sim.address());
    click("connectButton");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_EQ(alertText(), QStringLiteral("Error: ") + ServerCheckResult::failedText);
    EXPECT_TRUE(pageAs<LoginSettings>());
    // The settings hold the address although the check failed, so it is not lost with the page.
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, sim.address());
}

TEST_F(SignInScreens, ACheckAnsweredWithAnotherStatusIsReportedNotSwallowed)
{
    // A reply does arrive here, but with status 2 instead of 1. The server's own message is shown
    // when there is one; an empty message falls back to the general failure text, so the alert is
    // never blank.
    const struct {
        const char *message;
        QString shown;
    } cases[] = {{"Server under maintenance", QStringLiteral("Server under maintenance")},
                 {"", ServerCheckResult::failedText}};
    for (const auto &c : cases) {
        sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"),
                     GatewaySim::Fault::forcedReply(Json{
                         {"BHGResposneBase", {{"Status", 2}, {"Code", "WAIT"}, {"Message", c.message}}}}));
        navigator().replace(new LoginSettings);
        type("serverAddressField", sim.address());
        click("connectButton");
        ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; })) << c.message;
        EXPECT_EQ(alertText(), QStringLiteral("Error: ") + c.shown);
        EXPECT_TRUE(pageAs<LoginSettings>());
        // The next row waits for an alert to appear and would take this one for its own if it were
        // still open.
        alert()->close();
        ASSERT_TRUE(waitUntil([this] { return alert() == nullptr; }));
    }
}

TEST_F(SignInScreens, EmployeeIdThenPinReachesHomeWithWelcome)
{
    storeServer();
    container.read(selectedAppDrawerMenuProvider).setState(2); // a previous user's page
    // Kept only to compare addresses at the end. It must not be read through, because the sign-in
    // replaces the list it points to.
    const MenuList *previousModules = &container.read(menuListProvider);
    navigator().replaceNamed(QStringLiteral("/login"));
    ASSERT_TRUE(waitUntil([this] { return bannerIs(LoginConnectionBanner::ConnStatus::ok); }));
    EXPECT_FALSE(on("connectionBanner")->isVisible());

    // Keyboard only: the ID field has the focus, Enter goes on, the PIN cells have the focus.
    ASSERT_TRUE(waitUntil([this] { return on("employeeIdField")->hasFocus(); }));
    QTest::keyClicks(QApplication::focusWidget(), employeeId);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPin>() != nullptr; }));
    ASSERT_TRUE(waitUntil([this] { return on("pinField")->hasFocus(); }));
    EXPECT_EQ(on<QLabel>("employeeLabel")->text(), QStringLiteral("Employee #") + employeeId);
    // No button follows: the fourth character starts the check by itself.
    QTest::keyClicks(QApplication::focusWidget(), rightPin);
    ASSERT_TRUE(waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/home"));
    // Home is the only page left, so Back cannot lead to the PIN or the employee ID.
    EXPECT_EQ(navigator().depth(), 1);
    EXPECT_EQ(bars, QStringList{QStringLiteral("Welcome!")});
    ASSERT_TRUE(UserSession::current().user());
    EXPECT_EQ(UserSession::current().user()->EmployeeID, employeeId);
    ASSERT_TRUE(waitUntil([this] { return page()->findChild<QLabel *>(QStringLiteral("appBarTitle")); }));
    EXPECT_EQ(on<QLabel>("appBarTitle")->text(), QStringLiteral("Welcome, Oliver Reyes"));
    // The 2 left by the previous user is back to 0, so the new user starts on the first page of
    // the menu.
    EXPECT_EQ(container.read(selectedAppDrawerMenuProvider).state(), 0);
    EXPECT_NE(&container.read(menuListProvider), previousModules) << "the PIN page renews the module list";
    // The desktop-class window shows "loading" before the PIN page, then "Verifying..." during the check.
    EXPECT_EQ(overlays, (QStringList{QStringLiteral("loading"), QStringLiteral("Verifying...")}));
    EXPECT_FALSE(app->busyOverlay()->isShowing());
}

TEST_F(SignInScreens, AResizeDuringThePinCheckKeepsThePinAndStillLandsOnHome)
{
    storeServer();
    // The delayed reply has to outlast the four resizes that follow.
    sim.setFault(LoginRoute, GatewaySim::Fault::delay(400));
    navigator().replaceNamed(QStringLiteral("/login"));
    enterEmployeeId();
    QTest::keyClicks(on("pinField"), rightPin);
    resizeThroughEveryWidthClass();
    EXPECT_EQ(requestsTo(LoginRoute), 0) << "the sign-in was still in flight";
    auto *pin = pageAs<LoginPin>();
    ASSERT_TRUE(pin);
    // The form holds the PIN, and the frames around it changed with the width. A form built anew
    // would be empty here.
    EXPECT_EQ(pin->form()->pin(), rightPin);
    ASSERT_TRUE(waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
    EXPECT_EQ(bars, QStringList{QStringLiteral("Welcome!")});
}

TEST_F(SignInScreens, WrongPinShowsIncorrectPinAndStays)
{
    storeServer();
    navigator().replaceNamed(QStringLiteral("/login"));
    enterEmployeeId();
    EXPECT_EQ(pinError(), QString());
    // Three characters first, then the fourth on its own, to show that an unfinished PIN is not
    // judged.
    QTest::keyClicks(on("pinField"), QStringLiteral("999"));
    EXPECT_EQ(pinError(), QString()) << "no message before the check";
    QTest::keyClicks(on("pinField"), QStringLiteral("9"));
    ASSERT_TRUE(waitUntil([this] { return pinError() == QStringLiteral("Incorrect PIN"); }));
    EXPECT_TRUE(pageAs<LoginPin>());
    EXPECT_FALSE(UserSession::current().user());
    EXPECT_TRUE(bars.isEmpty());
    // The focus moved to "Clear PIN": Enter clears and gives the cells the focus again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(on<PinCodeField>("pinField")->text(), QString());
    EXPECT_EQ(pinError(), QString());
    EXPECT_TRUE(on("pinField")->hasFocus());
}

TEST_F(SignInScreens, DeletingACharacterClearsIncorrectPin)
{
    storeServer();
    navigator().replaceNamed(QStringLiteral("/login"));
    enterEmployeeId();
    QTest::keyClicks(on("pinField"), wrongPin);
    ASSERT_TRUE(waitUntil([this] { return pinError() == QStringLiteral("Incorrect PIN"); }));
    // Sent to the cells directly, because after a wrong PIN the focus is on "Clear PIN" and not on
    // them.
    QTest::keyClick(on("pinField"), Qt::Key_Backspace);
    EXPECT_EQ(pinError(), QString());
}

TEST_F(SignInScreens, BackFromPinKeepsTheEmployeeId)
{
    storeServer();
    navigator().replaceNamed(QStringLiteral("/login"));
    enterEmployeeId();
    // Escape on the PIN page goes back one page, as the back arrow would, and the typed ID must
    // still be there.
    QTest::keyClick(page(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    EXPECT_EQ(on<QLineEdit>("employeeIdField")->text(), employeeId);
}

TEST_F(SignInScreens, EmptyEmployeeIdIsRefusedOnEveryLayout)
{
    storeServer();
    const struct {
        int width;
        // Whether pressing the button shows the "loading" overlay first: it does at 1024 and 1440,
        // and does not at 390 and 768. The ID is refused with the same message either way.
        bool overlay;
    } layouts[] = {{390, false}, {768, false}, {1024, true}, {1440, true}};
    for (const auto [width, overlay] : layouts) {
        // The record grows through the case, so without this a wide row would also see the
        // overlays of the one before.
        overlays.clear();
        app->resize(width, 800);
        navigator().replaceNamed(QStringLiteral("/login"));
        click("nextButton");
        ASSERT_TRUE(waitUntil([this] { return on<QLabel>("employeeIdError")->isVisible(); })) << width;
        EXPECT_EQ(on<QLabel>("employeeIdError")->text(), QStringLiteral("Enter a valid employee ID"));
        EXPECT_TRUE(pageAs<LoginPage>());
        EXPECT_EQ(overlays, overlay ? QStringList{QStringLiteral("loading")} : QStringList()) << width;
        // Waited for before the next width, so that an overlay still closing cannot block the next
        // click.
        EXPECT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    }
}

TEST_F(SignInScreens, EmployeeIdFieldDropsEverythingButDigits)
{
    storeServer();
    navigator().replaceNamed(QStringLiteral("/login"));
    // The letter, the space and the hyphen are dropped and the digits keep their order, which
    // leaves 1001.
    type("employeeIdField", QStringLiteral("1a0 0-1"));
    EXPECT_EQ(on<QLineEdit>("employeeIdField")->text(), QStringLiteral("1001"));
}

TEST_F(SignInScreens, LayoutFollowsTheWidthAndKeepsTheTypedId)
{
    storeServer();
    app->resize(1440, 900);
    navigator().replaceNamed(QStringLiteral("/login"));
    // The frame is chosen after the page opens, hence the wait before typing.
    ASSERT_TRUE(waitUntil([this] { return page()->findChild<LoginPageDesktop *>() != nullptr; }));
    type("employeeIdField", employeeId);
    app->resize(390, 844);
    ASSERT_TRUE(waitUntil([this] { return page()->findChild<LoginPageMobile *>() != nullptr; }));
    EXPECT_EQ(page()->findChild<LoginPageDesktop *>(), nullptr) << "the old frame is gone";
    EXPECT_EQ(on<QLineEdit>("employeeIdField")->text(), employeeId);
}

TEST_F(SignInScreens, UnreachableServerShowsTheBannerWhileSignInStillWorks)
{
    storeServer();
    sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::dropped());
    navigator().replaceNamed(QStringLiteral("/login"));
    // Read at once, without waiting: a wait could let the check end and this state would be
    // missed.
    EXPECT_TRUE(bannerIs(LoginConnectionBanner::ConnStatus::checking));
    ASSERT_TRUE(waitUntil([this] { return bannerIs(LoginConnectionBanner::ConnStatus::error); }));
    EXPECT_EQ(on<QLabel>("bannerErrorText")->text(), QStringLiteral("Unable to reach server."));
    EXPECT_TRUE(on("bannerSettingsButton")->isVisible());

    click("bannerSettingsButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<SystemsSettingsPage>() != nullptr; }));
    QTest::keyClick(page(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPage>() != nullptr; }));
    EXPECT_TRUE(bannerIs(LoginConnectionBanner::ConnStatus::error)) << "the banner keeps its state";

    // The banner still shows the error from before. The sign-in that follows shows that it informs
    // the user and does not lock the form.
    sim.clearFaults(); // the server is back
    enterEmployeeId();
    QTest::keyClicks(on("pinField"), rightPin);
    ASSERT_TRUE(waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
}

// A server that closes an idle kept-alive connection with close_notify and waits for the client's: the
// sign-in after a pause goes out on a fresh connection instead, and the right PIN signs in.
TEST_F(SignInScreens, ASignInAfterTheServerClosedTheIdleConnectionSucceeds)
{
    const std::chrono::milliseconds idleLimit(50);
    // Set before the sign-in page makes its first call, so that this call already goes through a
    // network with the short idle limit.
    container.overrideProvider(gatewayNetworkProvider,
                               [idleLimit](ProviderContainer &) { return std::make_unique<GatewayNetwork>(idleLimit); });
    // Stands between the client and the simulator. Its address is the one stored, so the client's
    // traffic passes through it and it can close the connection from the server's side.
    CloseNotifyRelay relay(sim);
    storeEndpoint(relay.address());
    navigator().replaceNamed(QStringLiteral("/login"));
    ASSERT_TRUE(waitUntil([this] { return bannerIs(LoginConnectionBanner::ConnStatus::ok); }));
    // Done after the banner's check has ended, when its connection is idle. The wait is twice the
    // limit, 100 ms against 50, so the connection is surely past it when the PIN is sent.
    relay.closeNotifyAll();
    QTest::qWait(int(idleLimit.count() * 2));

    enterEmployeeId();
    QTest::keyClicks(on("pinField"), rightPin);
    ASSERT_TRUE(waitUntil([this] { return pageAs<WidgetTree>() != nullptr; })) << pinError().toStdString();
    EXPECT_EQ(bars, QStringList{QStringLiteral("Welcome!")});
    EXPECT_EQ(relay.writesAfterClose(), 0) << "nothing was sent on the closed connection";
}

TEST_F(SignInScreens, NoStoredAddressShowsTheBannerAndTheFormStaysUsable)
{
    // No server is stored here, so the error state comes without any simulated fault. The settings
    // button must work all the same, being the way to enter an address.
    navigator().replaceNamed(QStringLiteral("/login"));
    ASSERT_TRUE(waitUntil([this] { return bannerIs(LoginConnectionBanner::ConnStatus::error); }));
    click("settingsButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<SystemsSettingsPage>() != nullptr; }));
}

// A run is its container: two complete sign-ins, one run after the other in one process, each starting
// signed out and ending with its own user, rights and screens.
TEST(TwoRuns, EachSignsInOnItsOwn)
{
    // One server serves both runs, while the boxes, the container and the window are made anew in
    // each turn of the loop.
    GatewaySimServer sim;
    TestDeployment::install();
    const struct {
        QString id;
        QString pin;
        QString shown;
        QString profile;
    } runs[] = {{QStringLiteral("7"), QStringLiteral("1234"),
                 QStringLiteral("Welcome, Marta Kovac"), QStringLiteral("SYS_M_ADMIN")},
                {employeeId, rightPin, QStringLiteral("Welcome, Oliver Reyes"), QStringLiteral("STORE_ORDER_CLERK")}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.id.toStdString());
        // Both runs use the same folder, so the second opens what the first left behind. The order
        // of the declarations matters as well: the window is destroyed first, then the container,
        // then the store that they use.
        BoxStore boxes(TestUtils::homeDir() + QStringLiteral("/two-runs"));
        ProviderContainer container;
        AppBoxes::registerAdapters(boxes);
        // The boxes have to be open before the endpoint is stored through the settings below.
        TestUtils::await(AppBoxes::openAll(boxes));
        UserSession &session = container.read(userSessionProvider);
        EXPECT_FALSE(session.user()) << "a new run starts signed out";
        container.read(generalSettingsProvider).updateEndpoint(sim.address(), GatewaySim::DefaultApiPath);
        // A static member, shared by the whole process. At 1024 wide the form waits this long
        // before it goes on, so a short delay keeps the case quick.
        LoginPageForm::wideSubmitDelay = std::chrono::milliseconds(1);
        MyApp app;
        app.resize(1024, 768);
        app.show();
        app.navigator()->replaceNamed(QStringLiteral("/login"));
        auto *field =
            app.navigator()->currentPage()->findChild<QLineEdit *>(QStringLiteral("employeeIdField"));
        ASSERT_TRUE(field);
        QTest::keyClicks(field, run.id);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<LoginPin *>(app.navigator()->currentPage()); }));
        QTest::keyClicks(app.navigator()->currentPage()->findChild<PinCodeField *>(), run.pin);
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<WidgetTree *>(app.navigator()->currentPage()); }));
        QLabel *welcome = nullptr;
        // The assignment inside the condition is meant: the title may appear later than its page,
        // and the label found by the last poll is used below.
        ASSERT_TRUE(waitUntil([&] {
            return (welcome = app.navigator()->currentPage()->findChild<QLabel *>(QStringLiteral("appBarTitle")));
        }));
        EXPECT_EQ(welcome->text(), run.shown);
        // The profile must be that of this run's user. Rights kept from the first run would show
        // up here in the second.
        EXPECT_EQ(CCommon::getUserProfileMenuAccessByMenuCode(QStringLiteral("EQM_EM_LOCATION_MANAGE"),
                                                              QStringLiteral("EQM"))
                      .profileCode,
                  run.profile);
        // The watch for an idle user must be running once somebody is signed in.
        EXPECT_FALSE(session.idleDetector().isPaused());
    }
}

} // namespace

// "Welcome!" is a bar the user sees whole on the home page, below the shell's app bar, at every width.
TEST_F(SignInScreens, WelcomeIsABarSeenWholeOnHomeAtEveryWidth)
{
    storeServer();
    // A minute instead of the usual time, so that the bar cannot vanish while it is being
    // examined.
    app->messageBars()->setDurationOverride(60000);
    // Every look starts again from the sign-in page and signs in afresh, so each one gets a
    // "Welcome!" bar of its own.
    atEachLook([&](int) {
        navigator().replaceNamed(QStringLiteral("/login"));
        // Tests that the field exists before asking for its focus, since the page may not be built
        // yet when the polling starts.
        ASSERT_TRUE(waitUntil([this] { return on("employeeIdField") && on("employeeIdField")->hasFocus(); }));
        enterEmployeeId();
        ASSERT_TRUE(waitUntil([this] { return on("pinField")->hasFocus(); }));
        QTest::keyClicks(QApplication::focusWidget(), rightPin);
        ASSERT_TRUE(waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
        expectBarSeen(QStringLiteral("Welcome!"));
    });
}
